// The quest panel and its header.
#pragma once

#include "framework/ui/panel_controller.h"

namespace mergehold {

class ButtonOnOff;
struct Sprite;
class Text;
class TimeBarView;
class UIModuleDailyQuest;

/// The title, the time until new quests, and the two tabs.
class UIQuestInfo : public Component {
 public:
  static void Describe(Fields<UIQuestInfo>& fields);

  void OnClickDailyQuest();
  void OnClickAchievement();

  Signal<> dailyQuestAction;
  Signal<> achievementAction;
  /// New quests have come.
  Signal<> dayTurned;

 private:
  void OnCreate() override;
  void CountToNewQuests();
  void ShowTab(std::string_view heading, bool isDaily);

  const Sprite* on = nullptr;
  const Sprite* off = nullptr;
  Handle<Text> title;
  Handle<Text> timeContainer;
  Handle<TimeBarView> timeBar;
  Handle<ButtonOnOff> dailyQuest;
  Handle<ButtonOnOff> achievement;
};

/// Marks the section behind the second tab, which has no content yet.
class UIModuleAchievement : public Component {};

class UIModuleQuest : public APanelController<> {
 public:
  static void Describe(Fields<UIModuleQuest>& fields);

 private:
  void AddListeners() override;
  void OnPropertiesSet() override;
  void ShowSection(bool isDaily);

  Handle<UIModuleAchievement> achievement;
  Handle<UIModuleDailyQuest> dailyQuest;
  Handle<UIQuestInfo> questInfo;
};

}  // namespace mergehold
