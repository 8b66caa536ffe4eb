/*
 * Tracks one quest from Doing through Done to Claimed. AddProgress only counts; SetState must
 * follow it to compare the count with the goal, which is not stored here but passed in from the
 * quest table.
 */
#include "game/quests/quest_progress.h"

#include "game/config/quest_tables.h"
#include "game/economy/saturating.h"
#include "game/quests/player_daily_quest.h"

namespace mergehold {

std::optional<SubjectType> SubjectOf(QuestType type) {
  switch (type) {
    case QuestType::PLAY_CAMPAIGN:
      return SubjectType::PlayCampaign;
    case QuestType::LOGIN:
      return SubjectType::Login;
    case QuestType::WATCH_ADS:
      return SubjectType::WatchAds;
    case QuestType::GACHA:
      return SubjectType::Gacha;
  }
  return std::nullopt;
}

void QuestProgress::Describe(Fields<QuestProgress>& fields) {
  fields.IgnoreUnknown();
  fields.Optional("0", &QuestProgress::progress);
  fields.Optional("1", &QuestProgress::state);
  fields.Optional("2", &QuestProgress::type);
}

std::optional<QuestProgress> QuestProgress::CreateInstance(const BaseQuestData& data, int64_t progress,
                                                           QuestState state) {
  // Refused here because a quest with no subject could never match an event.
  if (!SubjectOf(data.type)) return std::nullopt;
  return QuestProgress{progress, state, data.type};
}

void QuestProgress::AddProgress(const BaseListenerData& data) {
  progress = SaturatingAdd(progress, data.number);
}

void QuestProgress::SetState(int64_t required) {
  // Only a running quest moves on, so progress made after the claim cannot make it claimable
  // again.
  if (state == QuestState::Doing && progress >= required) state = QuestState::Done;
}

void QuestProgress::Claim() {
  state = QuestState::Claimed;
  // The save writes the module's own map, so this must be the object held there; a claim on a copy
  // would be lost.
  DataPlayer::GetModule<PlayerDailyQuest>().Save();
}

void QuestProgress::ResetQuest() {
  // The type stays, and saving is left to the caller, which resets all quests in one write.
  progress = 0;
  state = QuestState::Doing;
}

}  // namespace mergehold
