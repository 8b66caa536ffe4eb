// Switching scenes. The scene "GamePlay" is the template "Scenes/GamePlay".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"

namespace mergehold {

class Template;

/// A scene that is loading over several steps.
struct SceneLoad {
  /// Where `progress` stops while activation is held back.
  static constexpr float kReady = 0.9f;

  float progress = 0;
  bool allowActivation = true;
  bool isDone = false;
};

/// A switch happens at the end of a step: it destroys every object but those kept across scenes, then builds
/// the new scene. Asking for a scene that does not exist throws `DataError` at once.
class Scenes : public Tracked {
 public:
  Scenes();
  static Scenes& Current();

  /// Switches at the end of this step. Of several requests in one step, the last holds.
  void Load(const std::string& name);
  std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);

  /// Empty until the first scene is there.
  const std::string& ActiveName() const { return active_; }
  static std::vector<std::string> Names();

  /// A new scene has been built.
  Signal<> switched;

 private:
  struct Pending {
    std::string name;
    std::shared_ptr<SceneLoad> load;
  };

  void Advance();
  void SwitchTo(const std::string& name);

  std::string active_;
  std::string requested_;
  std::vector<Pending> loading_;
};

}  // namespace mergehold
