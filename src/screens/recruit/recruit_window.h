// The recruit tab: find a hero, research it for a while, and learn whether it joins.
#pragma once

#include "framework/ui/window_controller.h"

namespace mergehold {

class UIMainRecruit;
class UIModuleCharacterInfoView;

/// The first step, which picks a hero at random.
class UIFindingHero : public Component {
 public:
  static void Describe(Fields<UIFindingHero>& fields);

  Signal<> stateChanged;

 private:
  void OnCreate() override;
  void Find();

  Handle<Button> findBtn;
};

/// The last step, which shows how the research went.
class UIResultRecruit : public Component {
 public:
  static void Describe(Fields<UIResultRecruit>& fields);

  void UpdateView();

  Signal<> stateChanged;

 private:
  void OnCreate() override;
  void Conclude();

  Handle<Button> successBtn, failBtn;
  /// Each holds its button, and whatever else goes with that outcome.
  Handle<SceneObject> successGroup, failGroup;
  Handle<UIModuleCharacterInfoView> characterInfo;
};

class UIModuleRecruitHero : public AWindowController<SlideProperty> {
 public:
  static void Describe(Fields<UIModuleRecruitHero>& fields);

  /// Shows the step that the search has reached.
  void UpdateView();

 private:
  void AddListeners() override;
  void OnPropertiesSet() override;

  Handle<UIFindingHero> findingHero;
  Handle<UIMainRecruit> mainRecruit;
  Handle<UIResultRecruit> result;
};

}  // namespace mergehold
