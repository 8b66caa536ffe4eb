/*
 * Turns drags, rolls and automatic moves into changes of slots, field list and auras. BeginDrag
 * records the source slot, OnDrop passes a live drag on to Drop, and EndDrag clears the ghost
 * away, so a drop has to arrive before the end of its drag. Drop tries a merge, a move, an
 * exchange and a sale in turn, and AutoFill goes through it too. `dragSlot_` is the source of the
 * current move and keeps its value afterwards.
 */
#include "battle/board/roll_controller.h"

#include "battle/board/board_hooks.h"
#include "battle/flow/game_play_controller.h"
#include "battle/pools/hero_pool.h"
#include "engine/ui/input.h"
#include "game/player/player_campaign.h"

namespace mergehold {
namespace {

GamePlayController& Battle() { return *GamePlayController::instance(); }

/// The reset takes the hero off its slot and off the field list, and its auras with it.
void Dismiss(RollSlot& slot) { HeroPoolExtension::ReturnPool(slot.GetAlly(), false); }

}  // namespace

void RollController::Describe(Fields<RollController>& fields) {
  fields.Required("rollSlotList", &RollController::rollSlotList);
  fields.Required("rollSlotListInGamePlay", &RollController::rollSlotListInGamePlay);
  fields.Required("sellSlot", &RollController::sellSlot);
  fields.Required("ghost", &RollController::ghost);
  fields.Required("draggableAlly", &RollController::draggableAlly);
}

void RollController::OnCreate() {
  ClaimInstance();
  sellSlot->OnDropEvent.Connect(this, &RollController::OnDrop);
  for (const Handle<RollSlotList>& row : {rollSlotListInGamePlay, rollSlotList}) {
    row->OnBeginDragEvent.Connect(this, &RollController::BeginDrag);
    row->OnDragEvent.Connect(this, [this](RollSlot&) { Drag(); });
    row->OnEndDragEvent.Connect(this, [this](RollSlot&) { EndDrag(); });
    row->OnDropEvent.Connect(this, &RollController::OnDrop);
    row->SetupLayer(row == rollSlotListInGamePlay);
  }
}

void RollController::BeginDrag(RollSlot& rollSlot) {
  if (BoardHooks::IsMergeStep()) BoardHooks::Current().dragBegan.Emit();
  // Set even for an empty slot, so that Drop sees the present source and not that of an earlier
  // move.
  dragSlot_ = &rollSlot;
  const Ally* hero = rollSlot.GetAlly();
  if (!hero) return;

  // The hero stays in its slot while hidden; SetAlly or EndDrag shows it again.
  hero->Object().SetActive(false);
  draggableAlly->SetData(hero->skeletonAnim->Data());
  draggableAlly->SetSkin(hero->skeletonAnim->SkinName());
  Drag();
  ghost->SetActive(true);
  sellSlot->Object().SetActive(true);
  for (const Handle<RollSlot>& slot : AllSlots()) slot->ShowHint(&rollSlot);
}

void RollController::Drag() { ghost->SetPosition(Vec3(Input::Current().PointerInWorld(), 0)); }

void RollController::EndDrag() {
  // After an exchange this is the other hero; after a move, merge or sale the slot is empty.
  if (dragSlot_ && dragSlot_->GetAlly()) dragSlot_->GetAlly()->Object().SetActive(true);
  ghost->SetActive(false);
  sellSlot->Object().SetActive(false);
  for (const Handle<RollSlot>& slot : AllSlots()) slot->ShowHint(nullptr);
}

void RollController::OnDrop(RollSlot& drop) {
  // A drag of something else, such as a list, may end on a slot too.
  if (dragSlot_ && dragSlot_->IsDragging()) Drop(drop);
}

void RollController::Drop(RollSlot& drop) {
  if (!dragSlot_ || dragSlot_.Get() == &drop) return;
  RollSlot& from = *dragSlot_;
  if (TryMerge(drop, from)) return;
  if (drop.Swap(from)) {
    // Swap leaves the hero in both slots until this line.
    from.SetAlly(nullptr);
    // From its new place on the field, the hero picks its targets afresh.
    if (IsOnField(drop)) Battle().RemoveAlly(*drop.GetAlly());
    Settle(drop);
  } else if (drop.SwapHero(from)) {
    Settle(from);
    Settle(drop);
  } else if (&drop == sellSlot.Get()) {
    // The sell bin has no hero to merge with and refuses Swap and SwapHero, so a drop on it gets
    // this far.
    Dismiss(from);
  }
}

bool RollController::TryMerge(RollSlot& into, RollSlot& from) {
  if (!into.Merge(&from)) return false;
  into.SetLayer(IsOnField(into));
  if (IsOnField(into)) Battle().AddAlly(*into.GetAlly());
  Dismiss(from);
  return true;
}

void RollController::Settle(RollSlot& slot) {
  Ally& hero = *slot.GetAlly();
  // Auras reach only the heroes in the field list, hence the order.
  if (IsOnField(slot)) {
    Battle().AddAlly(hero);
    hero.AddAdditiveStats();
  } else {
    hero.RemoveAdditiveStats();
    Battle().RemoveAlly(hero);
  }
  slot.SetLayer(IsOnField(slot));
}

bool RollController::OnClickRoll() {
  // The bench is tried when the field has no vacancy, or when the id rolled for it gives no hero;
  // the bench then rolls its own.
  const bool rolled = rollSlotListInGamePlay->AddRollData(true) || rollSlotList->AddRollData(false);
  if (rolled) AutoMerge();
  CheckTutorial();
  return rolled;
}

void RollController::AutoMerge() {
  if (!DataPlayer::GetModule<PlayerCampaign>().GetAutoMerge()) return;
  const std::vector<Handle<RollSlot>> slots = AllSlots();
  // Repeats until a pass merges nothing, as a raised hero may match one already compared. Equal
  // heroes of stars 1, 1, 2 become 2, empty, 2 in the first pass and a single 3 in the second, if
  // the limit allows it.
  for (bool merged = true; std::exchange(merged, false);) {
    for (auto into = slots.begin(); into != slots.end(); ++into) {
      // The field's slots come first, so a field hero survives a merge with a bench hero.
      const auto partner = std::find_if(into + 1, slots.end(),
                                        [&](const auto& slot) { return (*into)->CanMerge(slot.Get()); });
      if (partner != slots.end()) merged = TryMerge(**into, **partner);
    }
  }
}

void RollController::AutoFill() {
  for (const Handle<RollSlot>& slot : rollSlotListInGamePlay->rollSlots) {
    if (slot->GetAlly()) continue;
    // Looked up afresh for each vacancy, since Drop empties the bench slot: stars 1, 3, 2 fill two
    // vacancies with 3, then 2. Once the bench is empty this is null, and Drop does nothing.
    dragSlot_ = rollSlotList->GetHighestCharacter();
    Drop(*slot);
  }
}

void RollController::CheckTutorial() const {
  const std::vector<Handle<RollSlot>>& field = rollSlotListInGamePlay->rollSlots;
  // During the merge step the field row needs at least two slots, or `at` throws.
  if (BoardHooks::IsMergeStep() && field.at(0)->GetAlly() && field.at(1)->GetAlly())
    BoardHooks::Current().readyToMerge.Emit();
}

std::vector<Handle<RollSlot>> RollController::AllSlots() const {
  std::vector<Handle<RollSlot>> slots = rollSlotListInGamePlay->rollSlots;
  slots.insert(slots.end(), rollSlotList->rollSlots.begin(), rollSlotList->rollSlots.end());
  return slots;
}

}  // namespace mergehold
