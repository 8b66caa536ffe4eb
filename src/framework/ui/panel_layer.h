// The layer that holds the panels.
#pragma once

#include "framework/ui/panel_controller.h"
#include "framework/ui/ui_layer.h"

namespace mergehold::inline Talvor::inline UIFramework {

struct PanelPriorityLayerListEntry {
  static void Describe(Fields<PanelPriorityLayerListEntry>& fields);

  PanelPriority priority = PanelPriority::None;
  Handle<SceneObject> targetParent;
};

class PanelUILayer : public AUILayer<IPanelController> {
 public:
  static void Describe(Fields<PanelUILayer>& fields);

  bool IsPanelVisible(const std::string& panelId) const;
  /// Under the parent listed for the panel's priority, or else under the layer itself.
  void ReparentScreen(AUIScreenController& screen, SceneObject& screenObject) override;

 private:
  void ShowScreen(IPanelController& panel, std::shared_ptr<IScreenProperties> properties) override {
    panel.Show(std::move(properties));
  }
  void HideScreen(IPanelController& panel) override { panel.Hide(); }

  std::vector<PanelPriorityLayerListEntry> priorityLayers;
};

}  // namespace mergehold::inline Talvor::inline UIFramework
