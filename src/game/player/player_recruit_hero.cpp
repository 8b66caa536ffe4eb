/*
 * Keeps the single saved search for a hero: its state, the hero, the boosts bought and the start
 * time. The constructor loads the record, and callers then change it through setters and store it
 * with a save. The time boost is held as a start time moved back, so TrustStartAt passes
 * GetHeadStart along when it has that start checked against the clock.
 */
#include "game/player/player_recruit_hero.h"

#include "game/clock/time_utils.h"
#include "game/config/economy_tables.h"
#include "game/config/load_resource_controller.h"
#include "game/player/player_time.h"
#include "game/player/research_rules.h"

namespace mergehold {

void PlayerRecruitData::Describe(Fields<PlayerRecruitData>& fields) {
  fields.IgnoreUnknown();
  fields.Optional("0", &PlayerRecruitData::lastTime);
  fields.Optional("1", &PlayerRecruitData::recruitType);
  fields.Optional("2", &PlayerRecruitData::isSuccess);
  fields.Optional("3", &PlayerRecruitData::idHero);
  fields.Optional("4", &PlayerRecruitData::upgradeAdditive);
  fields.Optional("5", &PlayerRecruitData::idTime);
  fields.Optional("6", &PlayerRecruitData::idRate);
}

void PlayerRecruitData::AfterRead(const DataNode& node) const {
  RequireTimeStamp(lastTime, node);
  if (recruitType < RecruitType::None || recruitType > RecruitType::IsDoneResearching)
    node.Fail("the search has no such state");
  // Both ends pass: -100 and 100 load, while 101 fails the record.
  if (upgradeAdditive < -100 || upgradeAdditive > 100) node.Fail("the success boost is no percentage");
}

PlayerRecruitHero::PlayerRecruitHero() : PlayerModule(KeyUtils::RECRUIT_DATA) {
  if (!Load() || record_.recruitType == RecruitType::None) return;
  // A search for a hero that the tables lack is not shown. It stays in the store until the next one begins.
  const auto* heroes = LoadResourceController::GetRecruitDetailCharacterCollection();
  if (!heroes->GetDetailCharacterData(record_.idHero)) record_ = {};
}

void PlayerRecruitHero::SetLastTime(int64_t time) {
  record_.lastTime = time;
  Save();
}

int64_t PlayerRecruitHero::GetHeadStart() const {
  if (record_.recruitType != RecruitType::IsResearching) return 0;
  const RecruitHeroData& boosts = LoadResourceController::GetRecruitHeroCollection()->GetRecruitHeroData();
  const auto* hero =
      LoadResourceController::GetRecruitDetailCharacterCollection()->GetDetailCharacterData(record_.idHero);
  // Worked out from the boost's index and the current tables, as no seconds are stored. A boost
  // that really takes 10 percent off 36000 seconds gives 3600.
  return hero ? ResearchRules{boosts, *hero}.SecondsSavedBy(record_.idTime) : 0;
}

void PlayerRecruitHero::TrustStartAt(int64_t now) {
  const int64_t start = TimeUtils::TrustedStart(record_.lastTime, now, GetHeadStart());
  // A start that comes back unchanged costs no write.
  if (start != record_.lastTime) SetLastTime(start);
}

void PlayerRecruitHero::Reset() {
  // The defaults mean state None and hero -1, which the constructor accepts without looking up a
  // hero.
  record_ = {};
  Save();
}

}  // namespace mergehold
