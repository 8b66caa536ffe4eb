/*
 * Places panels in the scene by priority and reports whether one is visible.
 */
#include "framework/ui/panel_layer.h"

namespace mergehold::inline Talvor::inline UIFramework {

void PanelPriorityLayerListEntry::Describe(Fields<PanelPriorityLayerListEntry>& fields) {
  fields.Required("priority", &PanelPriorityLayerListEntry::priority);
  fields.Required("targetParent", &PanelPriorityLayerListEntry::targetParent);
}

void PanelUILayer::Describe(Fields<PanelUILayer>& fields) {
  fields.Optional("priorityLayers", &PanelUILayer::priorityLayers);
}

bool PanelUILayer::IsPanelVisible(const std::string& panelId) const {
  // An id that isn't found gives null and so counts as not visible.
  const IPanelController* panel = Find(panelId);
  return panel && panel->IsVisible();
}

void PanelUILayer::ReparentScreen(AUIScreenController& screen, SceneObject& screenObject) {
  const auto* panel = dynamic_cast<const IPanelController*>(&screen);
  // The first entry with the panel's priority wins. A screen that is no panel matches none and
  // goes under the layer.
  for (const auto& [priority, parent] : priorityLayers) {
    if (panel && panel->Priority() == priority) return screenObject.SetParent(parent.Get());
  }
  screenObject.SetParent(&Object());
}

}  // namespace mergehold::inline Talvor::inline UIFramework
