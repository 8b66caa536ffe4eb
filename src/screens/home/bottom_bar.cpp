/*
 * Switches between the home screen's windows and slides them to match the order of the tabs. A
 * click goes through SetOnOff, which refuses it or moves the highlight, and then through
 * GetProperty, which closes the old window and picks the sides for the new one. That order
 * matters, because SetOnOff compares the clicked tab with currentType_, and GetProperty overwrites
 * it. A short lock, shared by the tabs and the lock button, drops clicks made too soon after the
 * last one.
 */
#include "screens/home/bottom_bar.h"

#include "engine/assets/asset_store.h"
#include "framework/ui/ui_frame.h"
#include "framework/ui/window_controller.h"
#include "game/config/r.h"
#include "screens/popups/notifications.h"

namespace mergehold {
namespace {

constexpr float kTabChangeLockSeconds = 0.3f;
constexpr float kComingSoonLockSeconds = 1;

}  // namespace

void UIBottomHomeMain::Describe(Fields<UIBottomHomeMain>& fields) {
  fields.Required("on", &UIBottomHomeMain::on);
  fields.Required("off", &UIBottomHomeMain::off);
  fields.Required("shop", &UIBottomHomeMain::shop);
  fields.Required("inventory", &UIBottomHomeMain::inventory);
  fields.Required("world", &UIBottomHomeMain::world);
  fields.Required("recruit", &UIBottomHomeMain::recruit);
  fields.Required("lockBtn", &UIBottomHomeMain::lockBtn);
}

void UIBottomHomeMain::InitButtons() {
  const Tab worldTab{world, BottomType::World, WindowIds::World};
  for (const Tab& tab : {Tab{shop, BottomType::Shop, WindowIds::Shop},
                         Tab{inventory, BottomType::Inventory, WindowIds::Inventory}, worldTab,
                         Tab{recruit, BottomType::Recruit, WindowIds::Recruit}}) {
    // The tab is captured by copy, because the list it comes from ends with the loop.
    tab.button->AddListener(this, [this, tab] { OnClickTab(tab); });
  }
  lockBtn->AddListener(this, [this] { OnClickLock(); });
  // Nothing is chosen yet, so this passes SetOnOff and also starts the first short lock.
  OnClickTab(worldTab);
}

void UIBottomHomeMain::OnClickTab(const Tab& tab) {
  if (SetOnOff(tab)) UIFrame::Instance()->OpenWindow(tab.windowId, GetProperty(tab.type));
}

void UIBottomHomeMain::OnClickLock() {
  if (!canShow_) return;
  LockTabs(kComingSoonLockSeconds);
  ShowShortNotification(R::common::comming_soon());
}

bool UIBottomHomeMain::SetOnOff(const Tab& tab) {
  if (!canShow_ || tab.type == currentType_) return false;
  LockTabs(kTabChangeLockSeconds);
  // Empty at the first choice, when there is no earlier tab to switch off.
  if (current_) {
    current_->SetOff(off);
    current_->EmphasiseTitle(false);
  }
  current_ = tab.button;
  current_->SetOn(on);
  current_->EmphasiseTitle(true);
  return true;
}

SlideProperty UIBottomHomeMain::GetProperty(BottomType next) {
  // The types compare in the order of the tabs. From World (5) to Recruit (6) is a move to the
  // right, and from there to Shop (3) is a move to the left, which also counts as a reversal. None
  // is lower than every tab, so the first window comes from the right.
  const bool movesRight = std::exchange(currentType_, next) < next;
  const bool reverses = std::exchange(movedRight_, movesRight) != movesRight;
  UIFrame& frame = *UIFrame::Instance();
  if (WindowControllerBase* open = frame.GetCurrentWindow()) {
    // It was told to leave in the direction in which the player was travelling when it came.
    if (reverses) open->OnChangePositionInOutInMainMenu();
    frame.CloseCurrentWindow();
  }
  using enum SlidePosition;
  return movesRight ? SlideProperty(Right, Left) : SlideProperty(Left, Right);
}

void UIBottomHomeMain::LockTabs(float seconds) {
  canShow_ = false;
  // Both callers return early while the lock holds, so two timers never overlap and a short lock
  // cannot end a longer one.
  CallAfter(seconds, [this] { canShow_ = true; });
}

}  // namespace mergehold
