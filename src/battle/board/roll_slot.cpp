/*
 * Keeps the hero of a slot and turns pointer input into signals that a row repeats as its own.
 * SetAlly places and shows a hero; Summon, Swap and SwapHero build on it, while Merge raises the
 * resident hero in place. Swap and Merge leave the source slot as it was, so the caller must
 * finish the move. A row gathers its slots in AfterRead, which has to come before OnCreate
 * connects to them.
 */
#include "battle/board/roll_slot.h"

#include "battle/flow/battle_camera.h"
#include "battle/flow/game_play_controller.h"
#include "battle/pools/hero_pool.h"
#include "battle/pools/object_pools.h"
#include "game/bootstrap/utility_manager.h"
#include "game/config/battle_tables.h"
#include "game/config/load_resource_controller.h"

namespace mergehold {
namespace {

constexpr float kMergeEffectSeconds = 1.5f;

int MergeMax() { return LoadResourceController::GetGamePlayCommonConfig()->dataGroups.mergeMax; }

}  // namespace

void RollSlot::Describe(Fields<RollSlot>& fields) {
  fields.Optional("mergeHint", &RollSlot::mergeHint);
  fields.Optional("moveHint", &RollSlot::moveHint);
}

void RollSlot::SetAlly(Ally* ally) {
  ally_ = ally;
  if (!ally) return;
  AttachAtOrigin(ally->Object(), Object());
  ally->Object().SetActive(true);
}

Ally* RollSlot::Summon(int heroId) {
  Character* fighter = HeroPool::instance()->GetCharacterPool(heroId);
  auto* hero = dynamic_cast<Ally*>(fighter);
  if (hero) {
    SetAlly(hero);
  } else {
    // A pooled fighter that is no Ally goes back unused, and the slot keeps its state.
    HeroPoolExtension::ReturnPool(fighter, false);
  }
  return hero;
}

void RollSlot::SetLayer(bool isInGame, int layer) {
  if (ally_) ally_->SetLayer(isInGame, layer, ID);
}

bool RollSlot::CanMerge(const RollSlot* dragSlot) const {
  if (!dragSlot || dragSlot == this || !dragSlot->ally_ || !ally_) return false;
  const int star = ally_->dataInGame.STAR();
  // With a limit of 5, two star-4 heroes of one id may merge, but two of star 5 may not.
  return dragSlot->ally_->Id() == ally_->Id() && dragSlot->ally_->dataInGame.STAR() == star &&
         star < MergeMax();
}

bool RollSlot::Merge(const RollSlot* dragSlot) {
  if (!CanMerge(dragSlot)) return false;
  const int star = ally_->dataInGame.STAR() + 1;
  ally_->SetStar(star);
  // LoadData picks the skin and the effect by star, so it has to follow SetStar.
  ally_->LoadData();
  if (star == MergeMax()) CameraShake::instance()->Shake();
  EffectPool::instance()->Show(EffectType::Merge, star, ally_->Position(), kMergeEffectSeconds);
  return true;
}

bool RollSlot::Swap(const RollSlot& dragSlot) {
  if (!dragSlot.ally_ || !TakesHeroes() || ally_) return false;
  SetAlly(dragSlot.GetAlly());
  return true;
}

bool RollSlot::SwapHero(RollSlot& dragSlot) {
  if (!dragSlot.ally_ || !TakesHeroes() || !ally_) return false;
  Ally* former = GetAlly();
  SetAlly(dragSlot.GetAlly());
  dragSlot.SetAlly(former);
  return true;
}

void RollSlot::ShowHint(const RollSlot* dragSlot) {
  if (mergeHint) mergeHint->SetActive(CanMerge(dragSlot));
  // The source slot still holds its hero during the drag, so it marks itself neither for a move
  // nor for a merge.
  if (moveHint) moveHint->SetActive(dragSlot && !ally_);
}

void RollSlot::OnDisable() {
  // Supplies the exit and end events that a slot switched off in mid-gesture still owes, so that
  // the controller can put its ghost away.
  if (isPointerOver_) OnPointerExit({});
  if (isDragging_) OnEndDrag({});
}

void RollSlot::OnPointerEnter(const PointerEvent&) {
  isPointerOver_ = true;
  OnPointerEnterEvent.Emit(*this);
}

void RollSlot::OnPointerExit(const PointerEvent&) {
  isPointerOver_ = false;
  OnPointerExitEvent.Emit(*this);
}

void RollSlot::OnPointerClick(const PointerEvent& event) {
  if (event.button == PointerButton::Right) OnRightClickEvent.Emit(*this);
}

void RollSlot::OnBeginDrag(const PointerEvent&) {
  isDragging_ = true;
  OnBeginDragEvent.Emit(*this);
}

void RollSlot::OnEndDrag(const PointerEvent&) {
  // Cleared before the signal: from here on the controller ignores drops from this slot.
  isDragging_ = false;
  OnEndDragEvent.Emit(*this);
}

void RollSlotList::AfterRead() {
  for (RollSlot* slot : Object().GetAllInChildren<RollSlot>()) {
    slot->ID = static_cast<int>(rollSlots.size());
    rollSlots.emplace_back(slot);
  }
}

void RollSlotList::OnCreate() {
  // The member pointer picks the same signal on slot and row. OnPointerExitEvent is not part of
  // SlotEvents and stays with the slot.
  for (const auto event :
       {&SlotEvents::OnPointerEnterEvent, &SlotEvents::OnRightClickEvent, &SlotEvents::OnBeginDragEvent,
        &SlotEvents::OnDragEvent, &SlotEvents::OnEndDragEvent, &SlotEvents::OnDropEvent}) {
    for (const Handle<RollSlot>& slot : rollSlots) {
      ((*slot).*event).Connect(this, [this, event](RollSlot& source) { (this->*event).Emit(source); });
    }
  }
}

void RollSlotList::SetupLayer(bool isInGame) {
  for (const Handle<RollSlot>& slot : rollSlots) slot->SetLayer(isInGame);
}

bool RollSlotList::AddRollData(bool isInGamePlay) {
  const auto vacant = std::ranges::find(rollSlots, nullptr, [](const auto& slot) { return slot->GetAlly(); });
  // No id is rolled when the row is full.
  Ally* hero = vacant == rollSlots.end() ? nullptr : (*vacant)->Summon(UtilityManager::RollRandomAlly());
  if (!hero) return false;
  (*vacant)->SetLayer(isInGamePlay);
  if (isInGamePlay) GamePlayController::instance()->AddAlly(*hero);
  return true;
}

bool RollSlotList::Contain(const RollSlot& rollSlot) const {
  return std::ranges::count(rollSlots, &rollSlot, &Handle<RollSlot>::Get) > 0;
}

RollSlot* RollSlotList::GetHighestCharacter() const {
  const auto starOf = [](const Handle<RollSlot>& slot) {
    return slot->GetAlly() ? slot->GetAlly()->dataInGame.STAR() : 0;
  };
  const auto highest = std::ranges::max_element(rollSlots, {}, starOf);
  // Stars 2, empty, 3, 3 give the third slot, as max_element keeps the first of equals. In a row
  // without heroes it yields a vacant slot, hence the second test.
  return highest != rollSlots.end() && (*highest)->GetAlly() ? highest->Get() : nullptr;
}

}  // namespace mergehold
