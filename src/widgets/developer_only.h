// Keeps developer controls from players.
#pragma once

#include "engine/scene/component.h"
#include "game/bootstrap/game_settings.h"

namespace mergehold {

/// Switches its object off unless the game runs with `--developer`.
class DeveloperOnly : public Component {
  void OnCreate() override { Object().SetActive(GameSettings::Current().developer); }
};

}  // namespace mergehold
