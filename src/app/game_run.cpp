#include "app/game_run.h"

#include <random>

#include <fmt/format.h>

#include "app/layers.h"
#include "app/settings.h"
#include "engine/assets/scenes.h"
#include "engine/assets/template.h"
#include "engine/core/random.h"
#include "engine/platform/curl_client.h"
#include "engine/platform/save_file.h"

namespace mergehold {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kManagers = "Boot/managers";
constexpr std::string_view kLoadingScreen = "Boot/loading";
constexpr std::string_view kMenuScene = "UIScene";

/// A scene that fails to build in the middle of a step is only logged, which would leave an empty window.
void CheckScene(std::string_view scene) {
  const Template* source = Assets().Load<Template>(fmt::format("Scenes/{}", scene));
  if (!source) {
    throw DataError(
        fmt::format("there is no scene \"{}\"; the scenes are {}", scene, fmt::join(Scenes::Names(), ", ")));
  }
  source->Check();
}

/// A scene that needs other managers than the game's has them in "Boot/managers_<scene>".
const Template& ManagersOf(const std::string& scene) {
  const Template* own = Assets().Load<Template>(fmt::format("{}_{}", kManagers, scene));
  return own ? *own : Assets().Require<Template>(kManagers);
}

/// The folders of `folder` that do not exist yet, the deepest first.
std::vector<fs::path> MissingFolders(fs::path folder) {
  std::vector<fs::path> missing;
  std::error_code unknown;
  for (; !folder.empty() && !fs::exists(fs::symlink_status(folder, unknown)) && !unknown;
       folder = folder.parent_path()) {
    if (folder == folder.parent_path()) break;
    missing.push_back(folder);
  }
  return missing;
}

/// The save makes the folders that its file needs. A start refused after that removes those that it made,
/// as long as they are empty.
void OpenSave(const fs::path& file) {
  if (const std::string problem = SaveFileProblem(file); !problem.empty()) {
    throw DataError(fmt::format("the save file {}", problem));
  }
  const std::vector<fs::path> made = MissingFolders(fs::absolute(file).parent_path());
  try {
    SaveFile::Provide(file);
  } catch (...) {
    std::error_code notEmpty;
    for (const fs::path& folder : made) fs::remove(folder, notEmpty);
    throw;
  }
}

}  // namespace

GameRun::GameRun(const Options& options, const std::function<void()>& prepare)
    : GameRun(options, prepare, true) {}

GameRun::GameRun(const Options& options, ContentOnly) : GameRun(options, {}, false) {}

GameRun::GameRun(const Options& options, const std::function<void()>& prepare, bool plays)
    : scene_(options.scene), plays_(plays) {
  LogHeldBack held;
  Runtime::Provide<AssetStore>(std::make_shared<AssetStore>(options.contentFolder));
  GameSettings::Current() = LoadSettings(options);
  Runtime::Provide<HttpClient>(MakeCurlClient(GameSettings::Current().caBundle));
  Random::Seed(options.seed ? *options.seed : std::random_device()());
  WireLayers();
  if (plays_) {
    if (prepare) prepare();
    CheckScene(scene_.empty() ? kMenuScene : scene_);
    // Last, so that a start refused for its options, its settings, a device or its scene writes nothing.
    if (!options.saveFile.empty()) OpenSave(options.saveFile);
  }
  held.Print();
}

void GameRun::Boot() {
  if (!plays_) throw std::logic_error("a run of the content alone cannot boot");
  Instantiate(ManagersOf(scene_)).KeepAcrossScenes();
  if (scene_.empty()) {
    Instantiate(Assets().Require<Template>(kLoadingScreen));
  } else {
    Scenes::Current().Load(scene_);
  }
}

}  // namespace mergehold
