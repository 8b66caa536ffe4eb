// The campaign's stages, their entry costs and the stamina rules.
//
// A stage id is mode * 100000 + map * 1000 + index: 102005 is the fifth stage of map 2 of mode 1.
#pragma once

#include "framework/csv/serializable_dictionary.h"
#include "framework/ui/screen_properties.h"
#include "game/config/table.h"
#include "game/economy/resource.h"

namespace mergehold {

inline constexpr int kStageIdsPerMode = 100'000;
inline constexpr int kStageIdsPerMap = 1'000;

enum class StageState { Completed, Opening, Lock };
enum class MapState { Completed, Opening, Lock };
enum class ModeState { Completed, Opening, Lock, CommingSoon };

constexpr auto EnumNames(StageState) {
  using enum StageState;
  return std::to_array<EnumName>({{"Completed", Completed}, {"Opening", Opening}, {"Lock", Lock}});
}

struct CampaignStageData {
  static void Describe(Fields<CampaignStageData>& fields);
  static constexpr int GetStageIndex(int stageId) { return stageId % kStageIdsPerMap; }

  /// The stage that the player passed last is the one that counts as `Opening`.
  StageState GetState() const;

  int stage = 0;
  std::vector<Reward> rewards;  ///< For winning.
};

/// Also the argument of the stage window.
struct CampaignMapConfig : WindowProperties {
  static constexpr int GetMapId(int stageId) { return stageId % kStageIdsPerMode / kStageIdsPerMap; }

  const CampaignStageData* GetNextStage(int stage) const;
  const CampaignStageData* GetStageWithStageId(int stageId) const;
  /// By the map's number alone, whatever its mode.
  MapState GetState() const;
  bool IsMapOpened() const { return GetState() != MapState::Lock; }

  int mapId = 0;
  std::vector<CampaignStageData> stageList;
};

/// Also the argument of the map picker.
struct CampaignModeConfig : PanelProperties {
  static constexpr int GetModeId(int stageId) { return stageId / kStageIdsPerMode; }

  const CampaignMapConfig* GetMapWithId(int mapId) const;
  const CampaignMapConfig* GetMapWithStageId(int stageId) const;
  /// Whether `stage` lies beyond the mode's last stage.
  bool IsPassModeWithStage(int stage) const;
  ModeState GetStateWithModeId() const;

  int modeId = 0;
  std::vector<CampaignMapConfig> mapList;
};

struct CampaignWorldConfig {
  const CampaignModeConfig* GetModeCampaignWithId(int id) const;
  const CampaignModeConfig* GetModeCampaignWithStageId(int stageId) const;
  /// 0, with an error in the log, when there is no last stage.
  int GetMaxStage() const;

  std::vector<CampaignModeConfig> modeConfigList;
};

/// The rows are in stage order. Every lookup answers null for what the table lacks.
struct CampaignConfigCollection : RowTable<CampaignConfigCollection, CampaignStageData> {
  void AfterRead() { Convert(); }
  /// Builds `worldConfig` from the rows.
  void Convert();

  /// Goes on into the next map and the next mode; null after the very last stage.
  const CampaignStageData* GetNextStage(int stageId) const;
  const CampaignModeConfig* GetModeCampaignWithId(int id) const {
    return worldConfig.GetModeCampaignWithId(id);
  }
  const CampaignModeConfig* GetModeCampaignWithStageId(int stageId) const {
    return worldConfig.GetModeCampaignWithStageId(stageId);
  }
  const CampaignMapConfig* GetMapCampaignConfigWithStageId(int stageId) const;
  const CampaignStageData* GetStageCampaignWithStageId(int stageId) const;
  /// The highest stage up to `stageId`; null when every stage lies beyond it.
  const CampaignStageData* GetStageAtOrBefore(int stageId) const;
  int GetStageMax() const { return worldConfig.GetMaxStage(); }
  bool IsPassWorldWithId(int stage) const;

  CampaignWorldConfig worldConfig;
};

struct CampaignRequireConfigData {
  static void Describe(Fields<CampaignRequireConfigData>& fields);

  int stage = 0;
  Reward require;  ///< The price of entering.
};

using CampaignRequireDictionary = SerializableDictionary<int, CampaignRequireConfigData>;

struct CampaignRequireConfigCollection
    : RowTable<CampaignRequireConfigCollection, CampaignRequireConfigData> {
  void AfterRead() { Convert(); }
  /// Builds `requireDict` from the rows. Two rows of one stage throw `DataError`.
  void Convert();

  const CampaignRequireConfigData* GetCampaignRequireData(int stage) const;

  CampaignRequireDictionary requireDict;
};

struct StaminaConfigData {
  static void Describe(Fields<StaminaConfigData>& fields);
  void AfterRead(const DataNode& node) const;

  int maxStamina = 0;    ///< Where regeneration stops.
  int timeInterval = 0;  ///< Seconds between steps.
  int staminaBonus = 0;  ///< What a step adds while the game runs.
};

struct StaminaConfigCollection : Table<StaminaConfigCollection, StaminaConfigData> {
  const StaminaConfigData& GetStaminaConfigData() const { return dataGroups; }
};

}  // namespace mergehold
