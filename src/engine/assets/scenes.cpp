/*
 * Checks scene requests when they are made and carries them out later, when the SceneSwitch phase
 * calls Advance. Both ways of loading end in the one name in requested_, so a pass makes at most
 * one switch. SwitchTo clears the old scene before it instantiates the new one.
 */
#include "engine/assets/scenes.h"

#include <algorithm>

#include "engine/assets/template.h"
#include "engine/scene/world.h"

namespace mergehold {
namespace {

constexpr std::string_view kFolder = "Scenes";

const Template& TemplateOf(const std::string& scene) {
  return Assets().Require<Template>(fmt::format("{}/{}", kFolder, scene));
}

}  // namespace

Scenes::Scenes() { Runtime::At(Phase::SceneSwitch).Connect(this, &Scenes::Advance); }

Scenes& Scenes::Current() { return Runtime::Get<Scenes>(); }

void Scenes::Load(const std::string& name) {
  // Called for its exception; the template also stays in the asset cache for the switch.
  TemplateOf(name);
  requested_ = name;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(const std::string& name) {
  TemplateOf(name);
  return loading_.emplace_back(Pending{name, std::make_shared<SceneLoad>()}).load;
}

std::vector<std::string> Scenes::Names() {
  std::vector<std::string> names = Assets().List(kFolder);
  // Removes the folder and its slash: "Scenes/GamePlay" loses 7 characters.
  for (std::string& name : names) name.erase(0, kFolder.size() + 1);
  return names;
}

void Scenes::Advance() {
  for (const auto& [name, load] : loading_) {
    // A load needs at least two passes: one raises progress to 0.9, and a later one finishes it
    // once activation is allowed.
    if (load->progress < SceneLoad::kReady) {
      load->progress = SceneLoad::kReady;
    } else if (load->allowActivation) {
      *load = {.progress = 1, .isDone = true};
      requested_ = name;
    }
  }
  std::erase_if(loading_, [](const Pending& pending) { return pending.load->isDone; });
  // The name is taken out first, so a request made during the switch survives until the next pass.
  if (!requested_.empty()) SwitchTo(std::exchange(requested_, {}));
}

void Scenes::SwitchTo(const std::string& name) {
  World::Current().ClearScene();
  active_ = name;
  Instantiate(TemplateOf(name));
  switched.Emit();
  // The new scene is drawn before the next step, so it must already be in place.
  Runtime::At(Phase::Layout).Emit();
}

}  // namespace mergehold
