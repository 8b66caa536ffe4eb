// The window that tries out a rewarded video and an interstitial.
#pragma once

#include "framework/ui/window_controller.h"

namespace mergehold {

/// A video counts as watched and its rewards are shown, but none are granted.
class UIAdsDemo : public AWindowController<> {
 public:
  static void Describe(Fields<UIAdsDemo>& fields);

 private:
  void AddListeners() override;

  Handle<Button> rewardBtn, interBtn;
};

}  // namespace mergehold
