/*
 * Finds the .wav file of a clip and keeps just its paths; a missing file gives null, and no sound
 * is read here.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/asset_store.h"

namespace mergehold {

std::shared_ptr<const AudioClip> AudioClip::Load(AssetStore& store, const std::string& path) {
  const std::filesystem::path file = store.FileOf(path, ".wav");
  if (!std::filesystem::exists(file)) return nullptr;
  return std::make_shared<AudioClip>(AudioClip{path, file.string()});
}

}  // namespace mergehold
