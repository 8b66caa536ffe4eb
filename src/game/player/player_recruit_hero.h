// The state of the search for a hero.
#pragma once

#include "game/player/data_player.h"

namespace mergehold {

enum class RecruitType { None = 0, IsFindable = 1, IsResearching = 2, IsDoneResearching = 3 };

struct PlayerRecruitData {
  static void Describe(Fields<PlayerRecruitData>& fields);
  void AfterRead(const DataNode& node) const;

  int64_t lastTime = 0;
  RecruitType recruitType = RecruitType::None;
  bool isSuccess = false;
  int idHero = -1;
  int upgradeAdditive = 0;
  int idTime = 0;
  int idRate = 0;
};

/// Only `SetLastTime` and `Reset` save; after the other setters, call `Save`.
class PlayerRecruitHero : public PlayerModule<PlayerRecruitData> {
 public:
  PlayerRecruitHero();

  int64_t GetLastTime() const { return record_.lastTime; }
  RecruitType GetRecruitType() const { return record_.recruitType; }
  bool GetSuccess() const { return record_.isSuccess; }
  int GetIdHero() const { return record_.idHero; }
  int GetUpgradeAdditive() const { return record_.upgradeAdditive; }
  int GetIdTime() const { return record_.idTime; }
  int GetIdRate() const { return record_.idRate; }

  void SetRecruitType(RecruitType type) { record_.recruitType = type; }
  void SetSuccess(bool isSuccess) { record_.isSuccess = isSuccess; }
  void SetIdHero(int id) { record_.idHero = id; }
  void SetUpgradeAdditive(int points) { record_.upgradeAdditive = points; }
  void SetIdTime(int id) { record_.idTime = id; }
  void SetIdRate(int id) { record_.idRate = id; }

  void SetLastTime(int64_t time);
  /// The seconds that the time boost took off the research that runs, and that `GetLastTime` is early by.
  int64_t GetHeadStart() const;
  /// Takes a search that a wrong clock began, far ahead of `now`, as begun now with the time boost that was
  /// bought, and saves it.
  void TrustStartAt(int64_t now);
  void Reset();
};

}  // namespace mergehold
