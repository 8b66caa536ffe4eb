/*
 * Shows the quest chests along a segmented bar and pays those whose point threshold is reached.
 * The module checks that the bar has enough segments, lays them out and hands each chest view its
 * table row and its segment. A view derives its look from the player's points and the record of
 * received chests, both read afresh at every update. SetData must come before a view's other
 * calls, because they read the row it stores.
 */
#include "screens/daily/quest_chests.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/util/color_utils.h"
#include "game/config/load_resource_controller.h"
#include "game/config/quest_tables.h"
#include "game/player/player_money.h"
#include "game/quests/player_daily_quest.h"
#include "screens/popups/reward_toast.h"
#include "widgets/fill_share.h"

namespace mergehold {
namespace {

constexpr std::string_view kReachedColor = ColorUtils::Color1;
constexpr std::string_view kAheadColor = ColorUtils::Color2;

int64_t QuestPoints() {
  return DataPlayer::GetModule<PlayerMoney>().GetMoney(MoneyType::DailyQuestPoint).number;
}

bool IsReceived(const ChestDailyQuestData& chest) {
  return DataPlayer::GetModule<PlayerDailyQuest>().IsReceivedChest(chest.id);
}

}  // namespace

void ChestDailyQuestView::Describe(Fields<ChestDailyQuestView>& fields) {
  fields.Required("openSprite", &ChestDailyQuestView::openSprite);
  fields.Required("lockSprite", &ChestDailyQuestView::lockSprite);
  fields.Required("requirePoint", &ChestDailyQuestView::requirePoint);
  fields.Required("claimBtn", &ChestDailyQuestView::claimBtn);
  fields.Required("icon", &ChestDailyQuestView::icon);
  fields.Required("readyMark", &ChestDailyQuestView::readyMark);
}

void ChestDailyQuestView::OnCreate() { claimBtn->clicked.Connect(this, &ChestDailyQuestView::Claim); }

void ChestDailyQuestView::SetData(const ChestDailyQuestData& data,
                                  const ChestDailyQuestCollection& collection, Handle<Image> fill) {
  // Keeps pointers to the table's data, not copies, so the tables must outlive the view.
  data_ = &data;
  collection_ = &collection;
  fill_ = fill;
  Object().SetName(fmt::format("chest_{}", data.id));
  UpdateView();
}

void ChestDailyQuestView::UpdateView() {
  // With 30 points required and 20 held, missing is 10. If the range is 15, the fill below shows 5
  // of 15. With no points held, missing is 30 and FillShare is passed -15 of 15, so a segment not
  // yet begun gives it a negative amount.
  const int64_t missing = data_->requiredPoint - QuestPoints();
  const bool reached = missing <= 0;
  const int range = collection_->GetRangePoint(data_->id);

  fill_->fillAmount = reached ? 1 : FillShare(range - missing, range);
  // A chest that is reached but not yet received keeps the lock sprite. Only the ready mark tells
  // it from one that is still ahead.
  icon->sprite = reached && IsReceived(*data_) ? openSprite : lockSprite;
  readyMark->SetActive(IsClaimable());
  requirePoint->SetText(ColorUtils::GetStringWithColor(reached ? kReachedColor : kAheadColor,
                                                       std::to_string(data_->requiredPoint)));
}

bool ChestDailyQuestView::IsClaimable() const {
  return QuestPoints() >= data_->requiredPoint && !IsReceived(*data_);
}

void ChestDailyQuestView::Claim() {
  // The click stays connected in every state, so the check is made here. Asking whether the
  // rewards can be received before anything is recorded leaves a refused chest claimable.
  if (!IsClaimable() || !Reward::CanRecieveManyRewards(data_->rewards)) return;
  // Recorded before the redraw, which reads the record to choose the sprite and the ready mark.
  DataPlayer::GetModule<PlayerDailyQuest>().AddReceivedChest(data_->id);
  UpdateView();
  Reward::RecieveManyRewards(data_->rewards);
  ShowRewardToast(data_->rewards);
}

void UIModuleChestDailyQuest::Describe(Fields<UIModuleChestDailyQuest>& fields) {
  fields.Required("chestAnchor", &UIModuleChestDailyQuest::chestAnchor);
  fields.Required("currentPoint", &UIModuleChestDailyQuest::currentPoint);
  fields.Required("fills", &UIModuleChestDailyQuest::fills);
}

void UIModuleChestDailyQuest::InitOrUpdateView() {
  const ChestDailyQuestCollection& collection = *LoadResourceController::GetChestDailyQuestCollection();
  const std::vector<ChestDailyQuestData>& chests = collection.dataGroups;
  // Spare segments are fine and get hidden below, but with too few the layout would index past the
  // end of fills.
  if (chests.size() > fills.size()) {
    throw DataError(
        fmt::format("The quest panel's bar has {} segments for {} chests", fills.size(), chests.size()));
  }

  currentPoint->SetText(std::to_string(QuestPoints()));
  for (size_t i = 0; i < fills.size(); ++i) fills[i]->Object().Parent()->SetActive(i < chests.size());

  // The chests share the bar evenly, each at the end of its segment.
  const float share = 1.0f / static_cast<float>(std::max<size_t>(chests.size(), 1));
  // Counts the calls of place, which is given no index of its own. Segments and chests match only
  // if place runs once for each chest, in table order.
  size_t index = 0;
  const auto place = [&](ChestDailyQuestView& view, const ChestDailyQuestData& chest) {
    const Handle<Image> fill = fills[index];
    // With 4 chests the share is 0.25. The third call has index 2, so its track spans 0.5 to 0.75
    // and its chest is anchored at 0.75. The index moves on here, after from has been worked out.
    const float from = share * static_cast<float>(index++), to = from + share;
    fill->Object().Parent()->SetAnchors({{from, 0}, {to, 1}});
    view.Object().SetAnchors({{to, 0.5f}, {to, 0.5f}});
    view.SetData(chest, collection, fill);
  };
  chestViews_.Show(*LoadResourceController::GetChestDailyQuestView(), *chestAnchor, chests, place);
}

}  // namespace mergehold
