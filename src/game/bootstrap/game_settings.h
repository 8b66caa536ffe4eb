// What the game reads of its options and its settings file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/runtime.h"

namespace mergehold {

/// Run state, filled in before the persistent managers are created.
struct GameSettings {
  static GameSettings& Current() { return Runtime::Get<GameSettings>(); }

  /// Shows the developer controls.
  bool developer = false;

  /// Web servers whose "date" header sets the clock; each is asked when the one before answers with an HTTP
  /// error. With none the game is offline and the clock stays unknown.
  std::vector<std::string> timeUrls;
  /// A PEM file of the certificate authorities that HTTPS servers are checked against; empty for the
  /// system's.
  std::string caBundle;
  /// A local time stamp that the clock takes in place of asking the network.
  std::optional<int64_t> fixedTime;

  /// HOST or HOST:PORT.
  std::string giftCodeHost;

  /// The SDK keys are never logged.
  std::string attributionDevKey;
  std::string adsAppKey;

  /// Where the save file lies; the stand-in services keep their files beside it. Empty when there is no file.
  std::filesystem::path saveFolder;
};

}  // namespace mergehold
