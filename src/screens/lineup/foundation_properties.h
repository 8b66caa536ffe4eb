// The argument of `PanelIds::Foundation`.
#pragma once

#include "framework/ui/screen_properties.h"

namespace mergehold {

struct FoundationProperties : PanelProperties {
  FoundationProperties() = default;
  explicit FoundationProperties(std::function<void()> fight) : fight(std::move(fight)) {}

  /// Starts the battle. May be empty.
  std::function<void()> fight;
};

}  // namespace mergehold
