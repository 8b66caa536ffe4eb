/*
 * Runs the battle's test panel, where buttons change the camera, the hero speed and the board
 * while the battle goes on. The switch shows the panel and has it connect its buttons at the first
 * opening. Picking a hero from the list stores its id, which the fill button then summons into
 * each empty slot. Whether the test buttons are shown is remembered apart from the panel's own
 * visibility.
 */
#include "devtools/test_panel/test_panel.h"

#include "battle/board/roll_slot.h"
#include "battle/flow/game_play_controller.h"
#include "battle/flow/generator.h"
#include "battle/hud/ui_game_play_controller.h"
#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/localization/localization.h"

namespace mergehold {
namespace {

// From one end to the other takes nine clicks: (9 - 4.5) / 0.5.
constexpr float kMinCameraSize = 4.5f, kMaxCameraSize = 9, kZoomStep = 0.5f;
constexpr float kSpeedStep = 0.2f;

std::string HeroName(int id) { return Localization::Current().Get("hero_name", fmt::format("hero_{}", id)); }

}  // namespace

void AllyTest::Describe(Fields<AllyTest>& fields) {
  fields.Required("text", &AllyTest::text);
  fields.Required("pick", &AllyTest::pick);
}

void AllyTest::SetData(int id, std::function<void(int)> action) {
  text->SetText(HeroName(id));
  // Drops the action of an earlier call, so that an entry that is given new data does not run
  // both.
  pick->clicked.Disconnect(this);
  pick->clicked.Connect(this, [id, action = std::move(action)] { action(id); });
}

void UIGamePlayTest::Describe(Fields<UIGamePlayTest>& fields) {
  fields.Required("ids", &UIGamePlayTest::ids);
  fields.Required("genEnemy", &UIGamePlayTest::genEnemy);
  fields.Required("zoomIn", &UIGamePlayTest::zoomIn);
  fields.Required("zoomOut", &UIGamePlayTest::zoomOut);
  fields.Required("speedUp", &UIGamePlayTest::speedUp);
  fields.Required("speedDown", &UIGamePlayTest::speedDown);
  fields.Required("hideAll", &UIGamePlayTest::hideAll);
  fields.Required("genAlly", &UIGamePlayTest::genAlly);
  fields.Required("showScroll", &UIGamePlayTest::showScroll);
  fields.Required("currentHero", &UIGamePlayTest::currentHero);
  fields.Required("scrollView", &UIGamePlayTest::scrollView);
  fields.Required("gameController", &UIGamePlayTest::gameController);
  fields.Required("rollSlots", &UIGamePlayTest::rollSlots);
  fields.Required("allyTest", &UIGamePlayTest::allyTest);
  fields.Required("allyParent", &UIGamePlayTest::allyParent);
}

void UIGamePlayTest::Show() {
  Object().SetActive(true);
  hideAll->Object().SetActive(true);
  // Brings the buttons back as the player of the panel last left them. At the first opening the
  // flag is false, so they start hidden.
  ShowTestButtons(isActive_);
}

void UIGamePlayTest::InitButtons() {
  // The switch calls this at every opening. Connecting again would make each click act twice and
  // add a second set of hero entries.
  if (std::exchange(initialized_, true)) return;
  genEnemy->clicked.Connect(this, [] { Generator::instance()->GenerateEnemy(); });
  zoomIn->clicked.Connect(this, &UIGamePlayTest::OnClickZoomIn);
  zoomOut->clicked.Connect(this, &UIGamePlayTest::OnClickZoomOut);
  speedUp->clicked.Connect(this, &UIGamePlayTest::OnIncreaseSpeed);
  speedDown->clicked.Connect(this, &UIGamePlayTest::OnDecreaseSpeed);
  hideAll->clicked.Connect(this, &UIGamePlayTest::OnHideAll);
  genAlly->clicked.Connect(this, &UIGamePlayTest::AddRollData);
  showScroll->clicked.Connect(this, &UIGamePlayTest::OnShowScroll);

  for (const int id : ids) {
    auto& entry = Instantiate<AllyTest>(*allyTest, allyParent.Get());
    entry.Object().SetName(fmt::format("pick_{}", id));
    entry.SetData(id, [self = Handle<UIGamePlayTest>(this)](int picked) { self->OnClickAllyTest(picked); });
  }
}

void UIGamePlayTest::OnClickZoomIn() {
  float& size = Camera::instance()->size;
  // A smaller size shows less of the scene, which brings it closer. From 5 a click leads to 4.5,
  // and further clicks stay there.
  size = size > kMinCameraSize ? size - kZoomStep : kMinCameraSize;
}

void UIGamePlayTest::OnClickZoomOut() {
  float& size = Camera::instance()->size;
  size = size < kMaxCameraSize ? size + kZoomStep : kMaxCameraSize;
}

void UIGamePlayTest::OnIncreaseSpeed() { SetSpeed(speed_ + kSpeedStep); }

void UIGamePlayTest::OnDecreaseSpeed() {
  const float slower = speed_ - kSpeedStep;
  // A step that would reach zero or less gives one step instead, so the speed stays positive.
  SetSpeed(slower > 0 ? slower : kSpeedStep);
}

void UIGamePlayTest::SetSpeed(float speed) {
  speed_ = speed;
  // Passes the whole speed and not the step: after one click up from 1, each hero in the list gets
  // 1.2. Heroes that join the list later are not touched until the next click.
  for (const Handle<Ally>& hero : GamePlayController::instance()->towerList) hero->SetSpeedBonus(speed);
}

void UIGamePlayTest::OnHideAll() {
  isActive_ = !isActive_;
  ShowTestButtons(isActive_);
  gameController->OnHideAll(isActive_);
}

// Leaves `isActive_` alone, so that `Show` can restore the earlier state.
void UIGamePlayTest::OnHideTestBtn() {
  ShowTestButtons(false);
  hideAll->Object().SetActive(false);
}

// Leaves out `hideAll`, which must stay clickable to bring the others back, and `genAlly`, which
// stays in use while they are hidden.
void UIGamePlayTest::ShowTestButtons(bool shown) {
  for (const Handle<Button>& button : {genEnemy, zoomIn, zoomOut, speedUp, speedDown, showScroll}) {
    button->Object().SetActive(shown);
  }
}

void UIGamePlayTest::AddRollData() {
  if (!id_) return scrollView->SetActive(true);
  for (const Handle<RollSlot>& slot : rollSlots->rollSlots) {
    // A taken slot is skipped before anything is summoned. When summoning fails, the slot's layer
    // stays as it was and the loop goes on with the next slot.
    if (!slot->GetAlly() && slot->Summon(*id_)) slot->SetLayer(false);
  }
}

void UIGamePlayTest::OnShowScroll() { scrollView->SetActive(!scrollView->IsActiveSelf()); }

void UIGamePlayTest::OnClickAllyTest(int id) {
  scrollView->SetActive(false);
  // Kept until another pick, so the fill button can be used repeatedly without opening the list.
  id_ = id;
  currentHero->SetText(HeroName(id));
}

void TestPanelSwitch::Describe(Fields<TestPanelSwitch>& fields) {
  fields.Required("panel", &TestPanelSwitch::panel);
  fields.Required("showBtn", &TestPanelSwitch::showBtn);
  fields.Required("hideTestBtn", &TestPanelSwitch::hideTestBtn);
}

void TestPanelSwitch::OnCreate() {
  showBtn->clicked.Connect(this, &TestPanelSwitch::Toggle);
  // Connected with the panel as the receiver, so this click goes straight to it and not through
  // the switch.
  hideTestBtn->clicked.Connect(panel.Get(), &UIGamePlayTest::OnHideTestBtn);
}

void TestPanelSwitch::Toggle() {
  if (panel->Object().IsActiveSelf()) return panel->Object().SetActive(false);
  panel->Show();
  panel->InitButtons();
}

}  // namespace mergehold
