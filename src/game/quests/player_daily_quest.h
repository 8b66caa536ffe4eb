// The day's quests and the chests already opened.
#pragma once

#include "game/player/data_player.h"
#include "game/quests/quest_progress.h"

namespace mergehold {

struct PlayerDailyQuestData {
  static void Describe(Fields<PlayerDailyQuestData>& fields);

  std::map<int, QuestProgress> dailyQuest;
  std::map<int, bool> receivedChest;
};

class PlayerDailyQuest : public PlayerModule<PlayerDailyQuestData> {
 public:
  PlayerDailyQuest();

  void AddQuestProgress(const BaseListenerData& data);
  /// Null for an unknown id. The record lives as long as the run.
  QuestProgress* GetProgressWithId(int id);
  /// When the day has turned between the two times, quests, points and chests start afresh.
  void UpdateDailyQuest(int64_t oldLastTimeOnline, int64_t lastTimeOnline);
  void AddReceivedChest(int id);
  bool IsReceivedChest(int id) const { return record_.receivedChest.contains(id); }
  /// Brings the records in line with the table. Those of quests that it no longer has stay, and never count.
  void SyncQuest();
};

}  // namespace mergehold
