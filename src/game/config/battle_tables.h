// The waves of each stage and the rules of the merge board.
#pragma once

#include "game/config/table.h"
#include "game/economy/character_resource.h"

namespace mergehold {

/// One kind of enemy within a round.
struct EnemyData {
  static void Describe(Fields<EnemyData>& fields);

  /// At star 1: the spawner sets `star` on it.
  std::shared_ptr<EnemyResource> GetEnemyResource() const;

  int count = 0;
  int star = 1;
  int level = 1;
  int characterId = 0;
  bool isBoss = false;
  float timeInterval = 0;  ///< Seconds waited after each spawn.
};

struct DataARound {
  static void Describe(Fields<DataARound>& fields);

  int round = 0;
  std::vector<EnemyData> enemies;
};

struct LevelGamePlayData {
  static void Describe(Fields<LevelGamePlayData>& fields);
  void AfterRead(const DataNode& node) const;

  /// The last round when none has that number.
  const DataARound& GetDataRound(int round) const;

  int stage = 0;
  std::vector<DataARound> dataRounds;
};

struct LevelGamePlayCollection : RowTable<LevelGamePlayCollection, LevelGamePlayData> {
  void AfterRead(const DataNode& node) const;

  /// The last row when the stage has none.
  const LevelGamePlayData& GetGamePlayData(int stage) const;
};

struct GamePlayCommonData {
  static void Describe(Fields<GamePlayCommonData>& fields);

  int mergeMax = 0;   ///< The highest star.
  int autoMerge = 0;  ///< The stage whose passing unlocks automatic merging.
};

struct GamePlayCommonConfig : Table<GamePlayCommonConfig, GamePlayCommonData> {
  const GamePlayCommonData& GetGamePlayCommonData() const { return dataGroups; }
};

}  // namespace mergehold
