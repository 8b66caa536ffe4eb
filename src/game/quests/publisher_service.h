// The bus on which the game reports what counts for quests.
#pragma once

#include <memory>

namespace mergehold {

enum class SubjectType { Login = 0, PlayCampaign = 1, WatchAds = 2, Gacha = 3 };

class BaseListenerData;

class IListener {
 public:
  virtual ~IListener() = default;
  virtual void Execute(const BaseListenerData& data) = 0;
  virtual SubjectType GetSubjectType() const = 0;
};

/// An event; registered as a listener, it hands the events of its subject to the daily quests.
class BaseListenerData : public IListener {
 public:
  BaseListenerData(SubjectType subjectType, int number) : subjectType(subjectType), number(number) {}

  void Execute(const BaseListenerData& data) override;
  SubjectType GetSubjectType() const override { return subjectType; }

  SubjectType subjectType;
  int number;  ///< How much the event counts for.
};

template <SubjectType subject>
struct SubjectListenerData : BaseListenerData {
  explicit SubjectListenerData(int number) : BaseListenerData(subject, number) {}
};

using LoginListenerData = SubjectListenerData<SubjectType::Login>;
using CampaignListenerData = SubjectListenerData<SubjectType::PlayCampaign>;
using WatchAdsListenerData = SubjectListenerData<SubjectType::WatchAds>;
using GachaListenerData = SubjectListenerData<SubjectType::Gacha>;

namespace PublisherService {

/// Starts the bus with one listener for each subject. Earlier listeners are dropped, so nothing counts twice.
void Register();
/// These two do nothing before `Register`.
void ResgisterModule(SubjectType subject, std::shared_ptr<IListener> listener);
void NotifyListener(const BaseListenerData& data);

}  // namespace PublisherService
}  // namespace mergehold
