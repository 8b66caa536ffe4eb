// The arguments of a request to show a screen.
#pragma once

#include "engine/core/fields.h"

namespace mergehold::inline Talvor::inline UIFramework {

struct IScreenProperties {
  virtual ~IScreenProperties() = default;
};

/// A panel of a higher priority is drawn above those of a lower one.
enum class PanelPriority { None, Prioritary, Tutorial, Blocker };

constexpr auto EnumNames(PanelPriority) {
  using enum PanelPriority;
  return std::to_array<EnumName>(
      {{"None", None}, {"Prioritary", Prioritary}, {"Tutorial", Tutorial}, {"Blocker", Blocker}});
}

struct PanelProperties : IScreenProperties {
  static void Describe(Fields<PanelProperties>& fields) {
    fields.Optional("priority", &PanelProperties::priority);
  }

  PanelPriority priority = PanelPriority::None;
};

/// Whether a window takes the foreground at once or waits for the current one to close.
enum class WindowPriority { ForceForeground, Enqueue };

constexpr auto EnumNames(WindowPriority) {
  using enum WindowPriority;
  return std::to_array<EnumName>({{"ForceForeground", ForceForeground}, {"Enqueue", Enqueue}});
}

struct WindowProperties : IScreenProperties {
  static void Describe(Fields<WindowProperties>& fields) {
    fields.Optional("hideOnForegroundLost", &WindowProperties::hideOnForegroundLost);
    fields.Optional("windowQueuePriority", &WindowProperties::windowQueuePriority);
    fields.Optional("isPopup", &WindowProperties::isPopup);
  }

  WindowProperties() = default;
  explicit WindowProperties(bool suppressPrefabProperties)
      : WindowProperties(WindowPriority::ForceForeground, false, suppressPrefabProperties) {}
  WindowProperties(WindowPriority priority, bool hideOnForegroundLost, bool suppressPrefabProperties)
      : hideOnForegroundLost(hideOnForegroundLost),
        windowQueuePriority(priority),
        suppressPrefabProperties(suppressPrefabProperties) {}

  bool hideOnForegroundLost = true;
  WindowPriority windowQueuePriority = WindowPriority::ForceForeground;
  bool isPopup = false;
  /// Unless this is set, the window overwrites the three settings above with the ones that it has.
  bool suppressPrefabProperties = false;
};

using IPanelProperties = PanelProperties;
using IWindowProperties = WindowProperties;

/// The side that a screen slides in from, or out to.
enum class SlidePosition { None, Left, Right, Top, Bottom };

constexpr auto EnumNames(SlidePosition) {
  using enum SlidePosition;
  return std::to_array<EnumName>(
      {{"None", None}, {"Left", Left}, {"Right", Right}, {"Top", Top}, {"Bottom", Bottom}});
}

/// For the main menu's tab windows, whose direction depends on the tab that the player comes from.
struct SlideProperty : WindowProperties {
  SlideProperty() = default;
  SlideProperty(SlidePosition in, SlidePosition out) : In(in), Out(out) {}

  SlidePosition In = SlidePosition::None;
  SlidePosition Out = SlidePosition::None;
};

}  // namespace mergehold::inline Talvor::inline UIFramework
