// The settings file: defaults and SDK keys.
#pragma once

#include "app/options.h"
#include "game/bootstrap/game_settings.h"

namespace mergehold {

/// Reads content/settings.json and lays the options over it. Throws `DataError` when it is missing or broken.
GameSettings LoadSettings(const Options& options);

}  // namespace mergehold
