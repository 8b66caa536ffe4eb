// The developer's panel in the battle: enemies on demand, zoom, hero speed and a bench full of one hero.
#pragma once

#include "engine/scene/component.h"

namespace mergehold {

class Button;
class RollSlotList;
class Template;
class Text;
class UIGamePlayController;

/// One entry of the hero list.
class AllyTest : public Component {
 public:
  static void Describe(Fields<AllyTest>& fields);

  void SetData(int id, std::function<void(int)> action);

 private:
  Handle<Text> text;
  Handle<Button> pick;
};

/// Hides itself when it is created.
class UIGamePlayTest : public Component {
 public:
  static void Describe(Fields<UIGamePlayTest>& fields);

  /// Shows the panel, and undoes `OnHideTestBtn`.
  void Show();
  /// Only the first call acts.
  void InitButtons();
  /// Of the eight buttons, leaves only the one that fills the board.
  void OnHideTestBtn();

 private:
  void OnCreate() override { Object().SetActive(false); }
  void OnClickZoomIn();
  void OnClickZoomOut();
  void OnIncreaseSpeed();
  void OnDecreaseSpeed();
  void OnHideAll();
  /// Fills the empty slots with the picked hero. Before any pick, it opens the list.
  void AddRollData();
  void OnShowScroll();
  void OnClickAllyTest(int id);
  void SetSpeed(float speed);
  void ShowTestButtons(bool shown);

  std::vector<int> ids;
  Handle<Button> genEnemy, zoomIn, zoomOut, speedUp, speedDown, hideAll, genAlly, showScroll;
  Handle<Text> currentHero;
  Handle<SceneObject> scrollView, allyParent;
  Handle<UIGamePlayController> gameController;
  Handle<RollSlotList> rollSlots;
  const Template* allyTest = nullptr;

  std::optional<int> id_;
  float speed_ = 1;
  bool isActive_ = false;
  bool initialized_ = false;
};

/// The scene's controls for the panel.
class TestPanelSwitch : public Component {
 public:
  static void Describe(Fields<TestPanelSwitch>& fields);

 private:
  void OnCreate() override;
  void Toggle();

  Handle<UIGamePlayTest> panel;
  Handle<Button> showBtn, hideTestBtn;
};

}  // namespace mergehold
