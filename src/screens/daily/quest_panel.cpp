/*
 * Switches the quest panel between daily quests and achievements, and reloads the quests when the
 * day's countdown ends. The header redraws its own title, tabs and timer on a press and then emits
 * a signal, which the panel answers by showing the matching section. The panel's first section
 * therefore depends on AddListeners having connected those signals before the properties are set.
 */
#include "screens/daily/quest_panel.h"

#include "engine/ui/text.h"
#include "screens/daily/quest_list.h"
#include "screens/home/button_base.h"
#include "widgets/time_bar_view.h"

namespace mergehold {

void UIQuestInfo::Describe(Fields<UIQuestInfo>& fields) {
  fields.Required("on", &UIQuestInfo::on);
  fields.Required("off", &UIQuestInfo::off);
  fields.Required("title", &UIQuestInfo::title);
  fields.Required("timeContainer", &UIQuestInfo::timeContainer);
  fields.Required("timeBar", &UIQuestInfo::timeBar);
  fields.Required("dailyQuest", &UIQuestInfo::dailyQuest);
  fields.Required("achievement", &UIQuestInfo::achievement);
}

void UIQuestInfo::OnCreate() {
  dailyQuest->AddListener(this, [this] { OnClickDailyQuest(); });
  achievement->AddListener(this, [this] { OnClickAchievement(); });
}

void UIQuestInfo::OnClickDailyQuest() {
  ShowTab("Daily Quest", true);
  // Comes after ShowTab, so the bar is already active when its countdown starts.
  CountToNewQuests();
  dailyQuestAction.Emit();
}

void UIQuestInfo::CountToNewQuests() {
  timeBar->SetTimeADay([info = Handle<UIQuestInfo>(this)] {
    // The countdown may end after the header is gone, hence the handle and the check.
    if (info) info->dayTurned.Emit();
  });
}

void UIQuestInfo::OnClickAchievement() {
  ShowTab("Achievement", false);
  achievementAction.Emit();
}

void UIQuestInfo::ShowTab(std::string_view heading, bool isDaily) {
  title->SetText(heading);
  timeContainer->Object().SetActive(isDaily);
  timeBar->Object().SetActive(isDaily);
  (isDaily ? dailyQuest : achievement)->SetOn(on);
  (isDaily ? achievement : dailyQuest)->SetOff(off);
}

void UIModuleQuest::Describe(Fields<UIModuleQuest>& fields) {
  fields.Inherit<APanelController>();
  fields.Required("achievement", &UIModuleQuest::achievement);
  fields.Required("dailyQuest", &UIModuleQuest::dailyQuest);
  fields.Required("questInfo", &UIModuleQuest::questInfo);
}

void UIModuleQuest::AddListeners() {
  APanelController::AddListeners();
  questInfo->dailyQuestAction.Connect(this, [this] { ShowSection(true); });
  questInfo->achievementAction.Connect(this, [this] { ShowSection(false); });
  // Reloads the quests without choosing a tab, so a player who is looking at the achievements
  // stays there.
  questInfo->dayTurned.Connect(this, [this] { dailyQuest->LoadData(); });
}

void UIModuleQuest::OnPropertiesSet() {
  dailyQuest->LoadData();
  // Takes the same path as a press on the tab, so each showing starts on the daily quests,
  // whichever tab was open last.
  questInfo->OnClickDailyQuest();
}

void UIModuleQuest::ShowSection(bool isDaily) {
  dailyQuest->Object().SetActive(isDaily);
  achievement->Object().SetActive(!isDaily);
}

}  // namespace mergehold
