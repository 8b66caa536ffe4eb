/*
 * Connects a panel to the `UIFrame`, which hides it and counts the running panels. The count
 * decides when the home screen fades, so a panel must join before the check and leave after it.
 */
#include "framework/ui/panel_controller.h"

#include "framework/ui/screen_hooks.h"
#include "framework/ui/ui_frame.h"

namespace mergehold::inline Talvor::inline UIFramework {

void PanelControllerBase::Describe(Fields<PanelControllerBase>& fields) {
  fields.Inherit<AUIScreenController>();
  fields.Optional("properties", &PanelControllerBase::authored);
}

void PanelControllerBase::OnCreate() {
  AUIScreenController::OnCreate();
  ImpactUiMain = false;
}

void PanelControllerBase::Close() {
  AUIScreenController::Close();
  if (const auto frame = UIFrame::Instance()) frame->HidePanel(ScreenId);
}

void PanelControllerBase::SetupDoAnimation(bool isVisible) {
  const auto frame = UIFrame::Instance();
  if (!frame) return;
  if (isVisible) frame->AddPanelRunning(ScreenId);
  // The home screen fades out with the first running panel and back in with the last.
  if (frame->GetPanelRunningCount() == 1 && frame->IsPanelRunning(ScreenId)) {
    ScreenHooks::Current().FadeHome(isVisible);
  }
}

void PanelControllerBase::OnHideBegun() {
  // `Hide` calls this after `SetupDoAnimation`, so the last panel is still counted when the home
  // screen is told to return.
  if (const auto frame = UIFrame::Instance()) frame->RemovePanelRunning(ScreenId);
}

}  // namespace mergehold::inline Talvor::inline UIFramework
