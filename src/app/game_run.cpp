#include "app/game_run.h"

#include <random>

#include <fmt/format.h>

#include "app/layers.h"
#include "app/settings.h"
#include "engine/assets/scenes.h"
#include "engine/assets/template.h"
#include "engine/core/random.h"
#include "engine/platform/curl_client.h"
#include "engine/platform/file_system.h"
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

/// Whether nothing is there by that name, as opposed to something that may not be looked at.
bool IsMissing(const fs::path& path) {
  std::error_code unknown;
  return fs::symlink_status(path, unknown).type() == fs::file_type::not_found;
}

/// The folders of `folder` that do not exist yet, the deepest first.
std::vector<fs::path> MissingFolders(fs::path folder) {
  std::vector<fs::path> missing;
  for (; folder.has_relative_path() && IsMissing(folder); folder = folder.parent_path()) {
    missing.push_back(folder);
  }
  return missing;
}

/// A refused save may have made its file, empty, and the folders for it: they are removed while they are
/// empty, so that the start leaves nothing behind.
void OpenSave(const fs::path& file) {
  if (const std::string problem = SaveFileProblem(file); !problem.empty()) {
    throw DataError(fmt::format("the save file {}", problem));
  }
  // The save makes them where a link leads, and leaves the link as it is.
  const fs::path real = RealPlace(file);
  const bool wasThere = !IsMissing(real);
  const std::vector<fs::path> made = MissingFolders(real.parent_path());
  try {
    SaveFile::Provide(file);
  } catch (...) {
    std::error_code kept;
    if (!wasThere && fs::is_regular_file(fs::symlink_status(real, kept)) && fs::file_size(real, kept) == 0) {
      fs::remove(real, kept);
    }
    for (const fs::path& folder : made) fs::remove(folder, kept);
    throw;
  }
}

}  // namespace

GameRun::GameRun(const Options& options, const std::function<void()>& prepare)
    : GameRun(options, prepare, true) {}

GameRun::GameRun(const Options& options, ContentOnly) : GameRun(options, {}, false) {}

GameRun::GameRun(const Options& options, const std::function<void()>& prepare, bool plays)
    : scene_(options.scene), plays_(plays) {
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
}

GameRun::~GameRun() {
  if (!plays_) return;
  Runtime::Get<HttpClient>().FinishKeptRequests([] { Runtime::At(Phase::Network).Emit(); });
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
