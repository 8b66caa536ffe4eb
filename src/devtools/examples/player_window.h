// A list that takes its data from the window's properties and then follows a signal.
#pragma once

#include "devtools/examples/player_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/window_controller.h"

namespace mergehold::inline Talvor::inline UIFramework::Examples {

// Carries the list the window shows when it opens.
struct PlayerWindowProperties : WindowProperties {
  // Taken by value and moved in, so the window doesn't depend on the caller's list staying alive.
  explicit PlayerWindowProperties(std::vector<PlayerDataEntry> data) : PlayerData(std::move(data)) {}

  std::vector<PlayerDataEntry> PlayerData;
};

class LevelProgressComponent : public Component {
 public:
  static void Describe(Fields<LevelProgressComponent>& fields);

  /// `levelNumber` counts from 0.
  void SetData(const PlayerDataEntry& entry, int levelNumber);

 private:
  Handle<Text> levelCounter, levelName;
  // The number of images sets how many stars a row can show, whatever the entry says.
  std::vector<Handle<Image>> stars;
  Color starOn{1, 1, 0};
  Color starOff{0, 0, 0};
};

class PlayerWindowController : public AWindowController<PlayerWindowProperties> {
 public:
  static void Describe(Fields<PlayerWindowController>& fields);

 private:
  void AddListeners() override;
  // Treats the opening list like an update, so rows left from an earlier showing are reused or
  // trimmed.
  void OnPropertiesSet() override { OnDataUpdated(Properties().PlayerData); }
  void OnDataUpdated(const std::vector<PlayerDataEntry>& data);

  Handle<SceneObject> templateLevelEntry;

  // Row i shows entry i of the last list received.
  std::vector<Handle<LevelProgressComponent>> currentLevels_;
};

}  // namespace mergehold::inline Talvor::inline UIFramework::Examples
