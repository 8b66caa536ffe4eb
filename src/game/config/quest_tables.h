// The daily quests and the chests that their points open.
#pragma once

#include "game/config/table.h"
#include "game/economy/resource.h"
#include "game/quests/quest_progress.h"

namespace mergehold {

struct BaseQuestData {
  static void Describe(Fields<BaseQuestData>& fields);

  int group = 0;
  int id = 0;
  QuestType type = QuestType::PLAY_CAMPAIGN;
  int idTarget = 0;
  int64_t required = 0;
  std::vector<Reward> rewards;
  std::string title;
  std::string iconName;
  std::string description;  ///< A note for whoever edits the table; the player reads the sheet "quest".
};

struct DailyQuestData : BaseQuestData {
  static void Describe(Fields<DailyQuestData>& fields) { fields.Inherit<BaseQuestData>(); }

  /// A record of this quest that is not yet the player's; none for a row of an unknown type.
  std::optional<QuestProgress> CreateInstance(int64_t progress = 0,
                                              QuestState state = QuestState::Doing) const {
    return QuestProgress::CreateInstance(*this, progress, state);
  }
  /// The player's record of this quest, which lives as long as the run; null for a row of an unknown type.
  QuestProgress* GetProgress() const;
};

struct DailyQuestCollection : RowTable<DailyQuestCollection, DailyQuestData> {
  const DailyQuestData* GetDailyQuestData(int id) const {
    return FindRow(dataGroups, &DailyQuestData::id, id);
  }
};

struct ChestDailyQuestData {
  static void Describe(Fields<ChestDailyQuestData>& fields);

  int id = 0;  ///< From 1, in table order.
  std::vector<Reward> rewards;
  int requiredPoint = 0;  ///< Counted from the start of the day, not from the chest before.
};

struct ChestDailyQuestCollection : RowTable<ChestDailyQuestCollection, ChestDailyQuestData> {
  /// The points between this chest and the one before.
  int GetRangePoint(int id) const;
};

}  // namespace mergehold
