// The home screen's tab bar, which also decides the way in which the tab windows slide.
#pragma once

#include "framework/ui/screen_properties.h"
#include "screens/home/button_base.h"

namespace mergehold {

/// In the tabs' order from left to right.
enum class BottomType { None = 2, Shop, Inventory, World, Recruit };

class UIBottomHomeMain : public Component {
 public:
  static void Describe(Fields<UIBottomHomeMain>& fields);

  /// Wires the tabs and opens the World window.
  void InitButtons();

 private:
  struct Tab {
    Handle<ButtonOnOff> button;
    BottomType type;
    const char* windowId;
  };

  void OnClickTab(const Tab& tab);
  void OnClickLock();
  /// Makes the tab the chosen one; false when it already is, or while the tabs are locked.
  bool SetOnOff(const Tab& tab);
  /// Closes the open window towards the proper side, and answers the sides for the next one.
  SlideProperty GetProperty(BottomType next);
  void LockTabs(float seconds);

  const Sprite* on = nullptr;
  const Sprite* off = nullptr;
  Handle<ButtonOnOff> shop, inventory, world, recruit, lockBtn;

  BottomType currentType_ = BottomType::None;
  Handle<ButtonOnOff> current_;
  bool movedRight_ = true;  ///< At the last change of tab.
  bool canShow_ = true;
};

}  // namespace mergehold
