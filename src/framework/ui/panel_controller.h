// Panels: screens that lie over the windows and over each other, without history or queue.
#pragma once

#include "framework/ui/screen_controller.h"

namespace mergehold::inline Talvor::inline UIFramework {

class PanelControllerBase : public AUIScreenController {
 public:
  static void Describe(Fields<PanelControllerBase>& fields);

  PanelPriority Priority() const { return SettingsOr(authored).priority; }
  /// Plays the close sound and hides this panel.
  void Close() override;

 protected:
  /// Clears `ImpactUiMain`: a panel that fades the home screen sets it afterwards.
  void OnCreate() override;
  void SetupDoAnimation(bool isVisible) override;

  /// The template's "properties".
  PanelProperties authored;

 private:
  void OnHideBegun() final;
};

using IPanelController = PanelControllerBase;

/// The base of every panel. One that takes no arguments is an `APanelController<>`.
template <std::derived_from<PanelProperties> Props = PanelProperties>
class APanelController : public TypedScreenController<PanelControllerBase, Props> {
 public:
  static void Describe(Fields<APanelController>& fields) { fields.template Inherit<PanelControllerBase>(); }
};

}  // namespace mergehold::inline Talvor::inline UIFramework
