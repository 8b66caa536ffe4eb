/*
 * Builds a row of buttons from the configured entries and lets them swap the current window. A
 * button only emits itself when clicked; the controller closes the old window, opens the new one
 * with the properties it needs, and updates which button is selected. A signal carrying a screen
 * id takes the same path as a click, so both leave the bar in the same state.
 */
#include "devtools/examples/navigation_panel.h"

#include "devtools/examples/camera_projection.h"
#include "devtools/examples/player_window.h"
#include "devtools/examples/row_copy.h"
#include "devtools/examples/screen_ids.h"
#include "framework/ui/ui_frame.h"

namespace mergehold::inline Talvor::inline UIFramework::Examples {
namespace {

constexpr std::string_view kHeroTemplate = "Prefabs/GamePlay/HeroCapsule";

}  // namespace

void NavigationPanelEntry::Describe(Fields<NavigationPanelEntry>& fields) {
  fields.Optional("sprite", &NavigationPanelEntry::sprite);
  fields.Optional("buttonText", &NavigationPanelEntry::buttonText);
  fields.Optional("targetScreen", &NavigationPanelEntry::targetScreen);
}

void NavigationPanelButton::Describe(Fields<NavigationPanelButton>& fields) {
  fields.Required("buttonLabel", &NavigationPanelButton::buttonLabel);
  fields.Required("icon", &NavigationPanelButton::icon);
}

void NavigationPanelButton::OnCreate() {
  Object().Require<Button>().clicked.Connect(this, [this] { ButtonClicked.Emit(*this); });
}

void NavigationPanelButton::SetData(const NavigationPanelEntry& entry) {
  navigationData_ = entry;
  buttonLabel->SetText(entry.buttonText);
  icon->sprite = entry.sprite;
}

void NavigationPanelButton::SetCurrentNavigationTarget(const NavigationPanelButton* selected) {
  // The selected button can't be clicked, so a click does not reopen the window already chosen.
  Object().Require<Button>().SetInteractable(selected != this);
}

void NavigationPanelController::Describe(Fields<NavigationPanelController>& fields) {
  fields.Inherit<APanelController>();
  fields.Required("navigationTargets", &NavigationPanelController::navigationTargets);
  fields.Required("templateButton", &NavigationPanelController::templateButton);
}

void NavigationPanelController::AddListeners() {
  APanelController::AddListeners();
  Signals::Get<NavigateToWindowSignal>().AddListener(this, &NavigationPanelController::OnExternalNavigation);
}

void NavigationPanelController::OnPropertiesSet() {
  // The list is emptied before the old buttons are destroyed, so setting the properties again
  // starts from no buttons and keeps no handles to the old ones.
  for (const auto& button : std::exchange(currentButtons_, {})) {
    button->ButtonClicked.Disconnect(this);
    button->Object().Destroy();
  }
  for (const NavigationPanelEntry& entry : navigationTargets) {
    auto& button = ShowCopyOf<NavigationPanelButton>(*templateButton);
    // The name uses the count before this button is stored, so the names run nav_0, nav_1 and so
    // on.
    button.Object().SetName(fmt::format("nav_{}", currentButtons_.size()));
    button.SetData(entry);
    button.ButtonClicked.Connect(this, &NavigationPanelController::OnNavigationButtonClicked);
    currentButtons_.emplace_back(&button);
  }
  // The first entry's window opens at once, as if its button had been clicked. With no entries
  // nothing is opened or closed.
  if (!currentButtons_.empty()) OnNavigationButtonClicked(*currentButtons_.front());
}

void NavigationPanelController::OnNavigationButtonClicked(NavigationPanelButton& clicked) {
  UIFrame::Instance()->CloseCurrentWindow();
  UIFrame::Instance()->OpenWindow(clicked.Target(), PropertiesFor(clicked.Target()));
  // Each button compares itself with the clicked one, which disables that one and enables the
  // rest, including the one selected before.
  for (const auto& button : currentButtons_) button->SetCurrentNavigationTarget(&clicked);
}

void NavigationPanelController::OnExternalNavigation(const std::string& screenId) {
  // If several entries share a target, the first one is selected. An id that no button has is
  // ignored, and the current window stays.
  const auto button =
      std::ranges::find(currentButtons_, screenId, [](const auto& each) { return each->Target(); });
  if (button != currentButtons_.end()) OnNavigationButtonClicked(**button);
}

std::shared_ptr<IScreenProperties> NavigationPanelController::PropertiesFor(const std::string& screenId) {
  if (screenId == ScreenIds::PlayerWindow) {
    // The properties hold their own copy of the list; later edits reach the window through
    // PlayerDataUpdatedSignal.
    return std::make_shared<PlayerWindowProperties>(PlayerDataWatcher::instance()->Data().LevelProgress());
  }
  if (screenId == ScreenIds::CameraProjectionWindow) {
    // The hero is created on the first visit to this window and reused while the handle is set.
    if (!hero_) hero_ = &Instantiate(Assets().Require<Template>(kHeroTemplate));
    hero_->SetActive(true);
    return std::make_shared<CameraProjectionWindowProperties>(PerspectiveCamera::instance(),
                                                              hero_->Find("EyePosition"));
  }
  // Other screens are opened without properties.
  return nullptr;
}

}  // namespace mergehold::inline Talvor::inline UIFramework::Examples
