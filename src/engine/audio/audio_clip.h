// A sound, as an asset.
#pragma once

#include <memory>
#include <string>

namespace mergehold {

class AssetStore;

/// The audio device reads the file when the clip is first played.
struct AudioClip {
  static std::shared_ptr<const AudioClip> Load(AssetStore& store, const std::string& path);

  std::string path;  ///< The resource path.
  std::string file;
};

}  // namespace mergehold
