/*
 * Holds the day's quests by id and the chests opened, and keeps both in step with the quest table
 * and the calendar. Events reach AddQuestProgress, which counts them and lets each quest judge
 * whether it is done. PlayerTime calls UpdateDailyQuest when it stores a later time online.
 */
#include "game/quests/player_daily_quest.h"

#include "game/clock/time_utils.h"
#include "game/config/load_resource_controller.h"
#include "game/config/quest_tables.h"
#include "game/player/player_money.h"

namespace mergehold {

void PlayerDailyQuestData::Describe(Fields<PlayerDailyQuestData>& fields) {
  fields.IgnoreUnknown();
  fields.Optional("0", &PlayerDailyQuestData::dailyQuest);
  fields.Optional("1", &PlayerDailyQuestData::receivedChest);
}

PlayerDailyQuest::PlayerDailyQuest() : PlayerModule(KeyUtils::QUEST_DATA) {
  // The result can be ignored, because SyncQuest fills an empty record from the table and saves
  // it.
  Load();
  SyncQuest();
}

void PlayerDailyQuest::SyncQuest() {
  for (const DailyQuestData& row : LoadResourceController::GetDailyQuestCollection()->dataGroups) {
    const QuestProgress* stored = GetProgressWithId(row.id);
    std::optional<QuestProgress> quest =
        stored ? row.CreateInstance(stored->progress, stored->state) : row.CreateInstance();
    // A row that yields no quest is passed over, and a record already stored under its id stays as
    // it was.
    if (!quest) continue;
    // A lowered requirement can finish a quest here: with progress 3, a cut from 5 to 3 turns
    // Doing into Done. A raised one takes nothing back.
    quest->SetState(row.required);
    record_.dailyQuest[row.id] = *quest;
  }
  Save();
}

void PlayerDailyQuest::AddQuestProgress(const BaseListenerData& data) {
  bool counted = false;
  for (auto& [id, quest] : record_.dailyQuest) {
    const DailyQuestData* row = LoadResourceController::GetDailyQuestCollection()->GetDailyQuestData(id);
    if (!row || !quest.IsShouldNotify(data)) continue;
    quest.AddProgress(data);
    // Must follow the added progress, or the event that reaches the goal would leave the quest
    // running.
    quest.SetState(row->required);
    counted = true;
  }
  if (counted) Save();
}

QuestProgress* PlayerDailyQuest::GetProgressWithId(int id) {
  const auto quest = record_.dailyQuest.find(id);
  return quest == record_.dailyQuest.end() ? nullptr : &quest->second;
}

void PlayerDailyQuest::UpdateDailyQuest(int64_t oldLastTimeOnline, int64_t lastTimeOnline) {
  if (TimeUtils::GetDayCount(oldLastTimeOnline, lastTimeOnline) < 1) return;
  for (auto& [id, quest] : record_.dailyQuest) quest.ResetQuest();
  // The points lie in the wallet, which has a record of its own, so the save below does not cover
  // them.
  DataPlayer::GetModule<PlayerMoney>().SetOne(MoneyType::DailyQuestPoint, 0);
  record_.receivedChest.clear();
  Save();
}

void PlayerDailyQuest::AddReceivedChest(int id) {
  // IsReceivedChest asks only whether the id is present, so the stored value plays no part.
  record_.receivedChest.emplace(id, true);
  Save();
}

}  // namespace mergehold
