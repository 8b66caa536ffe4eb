// How far the player has come with one quest.
#pragma once

#include "engine/core/fields.h"
#include "game/quests/publisher_service.h"

namespace mergehold {

/// The first two values are the other way round from those of `SubjectType`.
enum class QuestType { PLAY_CAMPAIGN = 0, LOGIN = 1, WATCH_ADS = 2, GACHA = 3 };

constexpr auto EnumNames(QuestType) {
  using enum QuestType;
  return std::to_array<EnumName>(
      {{"PLAY_CAMPAIGN", PLAY_CAMPAIGN}, {"LOGIN", LOGIN}, {"WATCH_ADS", WATCH_ADS}, {"GACHA", GACHA}});
}

/// What a quest of that type counts; none for an unknown type.
std::optional<SubjectType> SubjectOf(QuestType type);

enum class QuestState { Doing = 0, Done = 1, Claimed = 2 };

struct BaseQuestData;

/// Quests differ only in what they count, which `type` says, so one class serves them all.
struct QuestProgress {
  static void Describe(Fields<QuestProgress>& fields);
  /// None for a row of an unknown type.
  static std::optional<QuestProgress> CreateInstance(const BaseQuestData& data, int64_t progress,
                                                     QuestState state);

  QuestState GetState() const { return state; }
  bool IsShouldNotify(const BaseListenerData& data) const { return SubjectOf(type) == data.subjectType; }
  /// A quest keeps counting when it is done or claimed.
  void AddProgress(const BaseListenerData& data);
  /// Marks a running quest done once it has reached `required`.
  void SetState(int64_t required);
  /// Marks the quest claimed and saves. The caller grants the rewards.
  void Claim();
  void ResetQuest();

  int64_t progress = 0;
  QuestState state = QuestState::Doing;
  QuestType type = QuestType::PLAY_CAMPAIGN;
};

using CampaignProgress = QuestProgress;
using LoginProgress = QuestProgress;
using WatchAdsProgress = QuestProgress;
using GachaProgress = QuestProgress;

}  // namespace mergehold
