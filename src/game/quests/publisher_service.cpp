/*
 * Passes game events to the listeners of their subject. Register gives each subject a listener
 * that forwards to the daily quests, and NotifyListener then calls each listener in the order of
 * registration.
 */
#include "game/quests/publisher_service.h"

#include "game/quests/player_daily_quest.h"

namespace mergehold {

namespace {

struct QuestBus {
  std::map<SubjectType, std::vector<std::shared_ptr<IListener>>> listeners;
};

auto& Listeners() { return Runtime::Get<QuestBus>().listeners; }

}  // namespace

void BaseListenerData::Execute(const BaseListenerData& data) {
  // Forwards the event passed in, not this object, so the 0 that Register gives its listeners is
  // never counted.
  DataPlayer::GetModule<PlayerDailyQuest>().AddQuestProgress(data);
}

void PublisherService::Register() {
  using enum SubjectType;
  for (const SubjectType subject : {Login, PlayCampaign, WatchAds, Gacha}) {
    Listeners()[subject] = {std::make_shared<BaseListenerData>(subject, 0)};
  }
}

void PublisherService::ResgisterModule(SubjectType subject, std::shared_ptr<IListener> listener) {
  if (Listeners().contains(subject)) Listeners()[subject].push_back(std::move(listener));
}

void PublisherService::NotifyListener(const BaseListenerData& data) {
  // Also keeps the index below from entering an empty list, which ResgisterModule would take for a
  // started subject.
  if (!Listeners().contains(data.subjectType)) return;
  // A copy, because a listener may register another.
  const auto listeners = Listeners()[data.subjectType];
  for (const auto& listener : listeners) listener->Execute(data);
}

}  // namespace mergehold
