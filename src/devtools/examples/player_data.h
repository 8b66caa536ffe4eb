// Sample data, and the signal that announces an edit of its file.
#pragma once

#include "engine/scene/component.h"
#include "framework/ui/signals.h"

namespace mergehold::inline Talvor::inline UIFramework::Examples {

struct PlayerDataEntry {
  static void Describe(Fields<PlayerDataEntry>& fields);
  bool operator==(const PlayerDataEntry&) const = default;

  std::string LevelName;
  int Stars = 0;
};

struct FakePlayerData {
  static constexpr char kAssetPath[] = "PlayerData";

  static void Describe(Fields<FakePlayerData>& fields);
  const std::vector<PlayerDataEntry>& LevelProgress() const { return levelProgress; }

  std::vector<PlayerDataEntry> levelProgress;
};

struct PlayerDataUpdatedSignal : ASignal<std::vector<PlayerDataEntry>> {};

/// Holds the sample data and follows its file. While the file is broken, the last sound data stays.
class PlayerDataWatcher : public Component, public SingleInstance<PlayerDataWatcher> {
 public:
  const FakePlayerData& Data() const { return data_; }

 private:
  void OnCreate() override;
  Routine Watch();
  void Reload();

  FakePlayerData data_;
  std::string lastProblem_;  ///< So that each is logged once.
};

}  // namespace mergehold::inline Talvor::inline UIFramework::Examples
