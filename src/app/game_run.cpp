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

}  // namespace

GameRun::GameRun(const Options& options, const std::function<void()>& prepare) : scene_(options.scene) {
  Runtime::Provide<AssetStore>(std::make_shared<AssetStore>(options.contentFolder));
  GameSettings::Current() = LoadSettings(options);
  Runtime::Provide<HttpClient>(MakeCurlClient(GameSettings::Current().caBundle));
  Random::Seed(options.seed ? *options.seed : std::random_device()());
  WireLayers();
  if (prepare) prepare();
  if (!scene_.empty()) CheckScene(scene_);
  // Last, so that a start refused for its options, its settings or a device writes nothing.
  if (!options.saveFile.empty()) SaveFile::Provide(options.saveFile);
}

void GameRun::Boot() {
  if (scene_.empty()) CheckScene(kMenuScene);
  Instantiate(ManagersOf(scene_)).KeepAcrossScenes();
  if (scene_.empty()) {
    Instantiate(Assets().Require<Template>(kLoadingScreen));
  } else {
    Scenes::Current().Load(scene_);
  }
}

}  // namespace mergehold
