/*
 * Lists the day's quests in a recycled list, pays a finished one when its button is pressed, and
 * reports progress typed into a developer form. LoadData makes the module the list's delegate and
 * refreshes, and the list then asks back for its count, sizes and cells. A claim travels from the
 * cell to the module through the reload callback, so that the chests are redrawn along with the
 * rows. Progress lives in the quest records and not in the cells, which are rebound to other
 * quests as the list reuses them.
 */
#include "screens/daily/quest_list.h"

#include <charconv>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_input.h"
#include "framework/localization/localization.h"
#include "game/config/load_resource_controller.h"
#include "game/config/quest_tables.h"
#include "screens/daily/quest_chests.h"
#include "screens/popups/reward_toast.h"
#include "widgets/fill_share.h"

namespace mergehold {
namespace {

constexpr float kCellSize = 180;

const std::vector<DailyQuestData>& Quests() {
  return LoadResourceController::GetDailyQuestCollection()->dataGroups;
}

/// Logs a text that is no whole number.
std::optional<int> TypedNumber(const TextInput& input) {
  const std::string& text = input.GetText();
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Parsing stops at the first character that does not fit and reports no error for it: "12a"
  // gives 12 with end at the "a", so end must be checked too. An empty text and a number too large
  // for int fail through error. A negative number passes.
  if (error == std::errc() && end == text.data() + text.size()) return number;
  Log::Warning("The quest form's {} is no number: \"{}\"", input.Object().Name(), text);
  return std::nullopt;
}

}  // namespace

void DailyQuestView::Describe(Fields<DailyQuestView>& fields) {
  fields.Required("icon", &DailyQuestView::icon);
  fields.Required("id", &DailyQuestView::id);
  fields.Required("type", &DailyQuestView::type);
  fields.Required("progressTxt", &DailyQuestView::progressTxt);
  fields.Required("progress", &DailyQuestView::progress);
  fields.Required("claimBtn", &DailyQuestView::claimBtn);
  fields.Required("claimedMark", &DailyQuestView::claimedMark);
  fields.Required("rewardAnchor", &DailyQuestView::rewardAnchor);
}

void DailyQuestView::OnCreate() { claimBtn->clicked.Connect(this, &DailyQuestView::OnCickClaim); }

void DailyQuestView::SetData(const DailyQuestData& questData, std::function<void(int)> reloadData,
                             int index) {
  questData_ = &questData;
  reloadData_ = std::move(reloadData);
  index_ = index;
  InitOrUpdateView();
}

void DailyQuestView::InitOrUpdateView() {
  const DailyQuestData& quest = *questData_;
  // A quest may have no record yet. It is then shown with a default QuestProgress.
  const QuestProgress* record = quest.GetProgress();
  const QuestProgress shown = record ? *record : QuestProgress();

  icon->sprite = Assets().Load<Sprite>("Icons/" + quest.iconName);
  // Turns the image off when there is no sprite to show.
  icon->SetEnabled(icon->sprite != nullptr);
  // The text keys run one ahead of the ids: quest 0 reads describe_dl_1.
  id->SetText(Localization::Current().Get("quest", fmt::format("describe_dl_{}", quest.id + 1)));
  type->SetText(NameOf(quest.type));
  progressTxt->SetText(fmt::format("{}/{}", shown.progress, quest.required));
  progress->fillAmount = FillShare(shown.progress, quest.required);
  // Only Done makes the button pressable. Claimed swaps the button for the mark, and in any other
  // state the button stays visible but cannot be pressed.
  claimBtn->SetInteractable(shown.state == QuestState::Done);
  claimBtn->Object().SetActive(shown.state != QuestState::Claimed);
  claimedMark->SetActive(shown.state == QuestState::Claimed);
  iconViews_.Show(*rewardAnchor, quest.rewards);
}

void DailyQuestView::OnCickClaim() {
  const DailyQuestData& quest = *questData_;
  // Reads the record again, because it may have changed since the cell was last drawn. It can be
  // null, so pays tests it first.
  QuestProgress* record = quest.GetProgress();
  const bool pays =
      record && record->state == QuestState::Done && Reward::CanRecieveManyRewards(quest.rewards);
  if (pays) {
    // The record is marked before the rewards go out and before the reload, which draws the row
    // from it.
    record->Claim();
    Reward::RecieveManyRewards(quest.rewards);
  }
  // Through a copy, because the reload may give this very cell another quest and another callback.
  const auto reloadData = reloadData_;
  // Runs even when nothing was paid, so that a button showing an outdated state is redrawn.
  reloadData(index_);
  // Uses the reference taken at the start, because questData_ may point to another quest after the
  // reload.
  if (pays) ShowRewardToast(quest.rewards);
}

void UIModuleDailyQuest::Describe(Fields<UIModuleDailyQuest>& fields) {
  fields.Required("chest", &UIModuleDailyQuest::chest);
  fields.Required("scroller", &UIModuleDailyQuest::scroller);
  fields.Required("progress", &UIModuleDailyQuest::progress);
  fields.Required("subjectType", &UIModuleDailyQuest::subjectType);
  fields.Required("publishBtn", &UIModuleDailyQuest::publishBtn);
}

void UIModuleDailyQuest::OnCreate() {
  publishBtn->clicked.Connect(this, &UIModuleDailyQuest::PublishTypedProgress);
}

void UIModuleDailyQuest::LoadData() {
  // The delegate must be set before the reload, which gets the number of rows and the cells from
  // it.
  scroller->SetDelegate(this);
  ReloadData(0);
}

void UIModuleDailyQuest::ReloadData(int index) {
  chest->InitOrUpdateView();
  scroller->ReloadData();
  scroller->JumpToDataIndex(index);
}

int UIModuleDailyQuest::GetNumberOfCells() { return static_cast<int>(Quests().size()); }

float UIModuleDailyQuest::GetCellViewSize(int) { return kCellSize; }

Component& UIModuleDailyQuest::GetCellView(RecyclingList& list, int dataIndex) {
  auto& cell = list.TakeCell<DailyQuestView>(*LoadResourceController::GetDailyQuestView());
  cell.Object().SetName(fmt::format("Cell {}", dataIndex));
  const auto reload = [self = Handle<UIModuleDailyQuest>(this)](int index) { self->ReloadData(index); };
  cell.SetData(Quests()[dataIndex], reload, dataIndex);
  return cell;
}

void UIModuleDailyQuest::PublishTypedProgress() {
  const std::optional<int> subject = TypedNumber(*subjectType);
  const std::optional<int> number = TypedNumber(*progress);
  // Both fields are parsed before this test, so one press can log a warning for each of them.
  if (!subject || !number) return;
  PublisherService::NotifyListener(BaseListenerData(static_cast<SubjectType>(*subject), *number));
  // Hands the list its present position to keep the view in place, where ReloadData would jump to
  // a row.
  scroller->ReloadData(scroller->NormalizedPosition());
}

}  // namespace mergehold
