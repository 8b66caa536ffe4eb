/*
 * Pairs the fields of quest and chest rows with their names in the tables, looks up a quest's
 * progress in the player's module, and works out a chest's own points from the row before it.
 */
#include "game/config/quest_tables.h"

#include "game/quests/player_daily_quest.h"

namespace mergehold {

void BaseQuestData::Describe(Fields<BaseQuestData>& fields) {
  fields.Required("group", &BaseQuestData::group);
  fields.Required("id", &BaseQuestData::id);
  fields.Required("type", &BaseQuestData::type);
  fields.Required("idTarget", &BaseQuestData::idTarget);
  fields.Required("required", &BaseQuestData::required);
  fields.Required("rewards", &BaseQuestData::rewards);
  fields.Required("title", &BaseQuestData::title);
  fields.Required("iconName", &BaseQuestData::iconName);
  fields.Required("description", &BaseQuestData::description);
}

QuestProgress* DailyQuestData::GetProgress() const {
  return DataPlayer::GetModule<PlayerDailyQuest>().GetProgressWithId(id);
}

void ChestDailyQuestData::Describe(Fields<ChestDailyQuestData>& fields) {
  fields.Required("id", &ChestDailyQuestData::id);
  fields.Required("rewards", &ChestDailyQuestData::rewards);
  fields.Required("requiredPoint", &ChestDailyQuestData::requiredPoint);
}

int ChestDailyQuestCollection::GetRangePoint(int id) const {
  constexpr int kRangeOfUnknownChest = 100;
  // Ids serve as positions here, so the rows must stand in id order from 1. An empty table gives
  // 100 for every id.
  if (id < 1 || id > std::ssize(dataGroups)) {
    Log::Info("!!ERROR ChestDailyQuestCollection GetRangePoint() with id: {}, data length: {}", id,
              dataGroups.size());
    return kRangeOfUnknownChest;
  }
  // `requiredPoint` is a running total: with 20 and 50 in the first two rows, id 1 gives 20 - 0 =
  // 20 and id 2 gives 50 - 20 = 30.
  return dataGroups[id - 1].requiredPoint - (id == 1 ? 0 : dataGroups[id - 2].requiredPoint);
}

}  // namespace mergehold
