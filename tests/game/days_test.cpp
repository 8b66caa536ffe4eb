/*
 * Tests what changes with the calendar: daily quests, login rewards, stamina and the saved time. A
 * test boots the game at a chosen time, or at none, lets the clock run with Wait or jumps ahead
 * with Launch, and then reads the player modules. Restart keeps what was stored, so a later boot
 * must work out the days that have passed from it. Battles and claims go through the same
 * listeners and table rows that the game uses.
 */
#include "engine/assets/scenes.h"
#include "game/clock/time_manager.h"
#include "game/config/economy_tables.h"
#include "game/player/player_daily_reward.h"
#include "game/player/player_money.h"
#include "game/player/player_time.h"
#include "game/quests/player_daily_quest.h"
#include "game_test.h"

namespace mergehold {
namespace {

class DaysTest : public GameTest {
 protected:
  static QuestProgress& Progress(int quest) {
    return *GetModule<PlayerDailyQuest>().GetProgressWithId(quest);
  }
  static int Day() { return GetModule<PlayerDailyReward>().GetCurrentDay(); }
  // Days count from 1 and table rows from 0.
  static void Claim(int day) { LoadResourceController::GetDailyReward()->dataGroups.at(day - 1).Claim(); }
  static void Fight(int battles) { PublisherService::NotifyListener(CampaignListenerData(battles)); }

  void Launch(std::optional<int64_t> now) {
    Restart();
    Boot(now);
  }
};

TEST_F(DaysTest, AQuestGoesFromDoingToDoneToClaimed) {
  // Nothing listens before the boot, so this battle is lost.
  Fight(1);
  Boot(kNewYear);
  // Registering again must not make battles count twice, and the gacha event below must not count
  // as a battle. Either would complete the quest before the third battle.
  PublisherService::Register();
  PublisherService::NotifyListener(GachaListenerData(5));
  Fight(2);
  EXPECT_EQ(Progress(kThreeBattlesQuest).state, QuestState::Doing);
  Fight(1);
  EXPECT_EQ(Progress(kThreeBattlesQuest).state, QuestState::Done);
  Progress(kThreeBattlesQuest).Claim();
  Launch(kNewYear + kHour);
  Fight(1);
  EXPECT_EQ(Progress(kThreeBattlesQuest).state, QuestState::Claimed);
  // The battles after the first boot add up to 2 + 1 + 1. Progress goes on past the goal and after
  // the claim, and survives a restart on the same day.
  EXPECT_EQ(Progress(kThreeBattlesQuest).progress, 4);
}

TEST_F(DaysTest, StoredQuestsFollowTheTable) {
  Prefs().SetString("QUEST_DATA", R"({"0":{"2":{"0":5,"1":0,"2":3},"9":{"0":1,"1":0,"2":0}}})");
  Boot();
  Fight(1);
  // One battle raises the stored 5 to 6, and the stored 3 under key "2" is replaced by 0. Quest 9
  // is written back unchanged.
  EXPECT_THAT(Stored("QUEST_DATA"), HasSubstr(R"("2":{"0":6,"1":1,"2":0},"9":{"0":1,"1":0,"2":0})"));
}

TEST_F(DaysTest, ALoginCountsOnceForItsOwnDay) {
  // An hour later is the same day, so the count rises to 2; the next day starts again at 1. A
  // launch without a known time counts for the last known day.
  const std::pair<std::optional<int64_t>, int> launches[] = {
      {kNewYear, 1}, {kNewYear + kHour, 2}, {kNewYear + kDay, 1}, {std::nullopt, 2}};
  for (const auto& [now, logins] : launches) {
    Launch(now);
    EXPECT_EQ(Progress(kLoginQuest).progress, logins);
    EXPECT_EQ(Progress(kLoginQuest).state, QuestState::Done);
  }
}

TEST_F(DaysTest, EachMidnightOfAWeekRollsOverOnce) {
  // The launches shift by a second a day. On the first, a time save falls on 23:59:59.
  for (int day = 1; day <= 7; ++day) {
    SCOPED_TRACE(day);
    // Day 1 starts 11 s before midnight and day 7 starts 17 s before it, so the 40 s wait below
    // crosses exactly one midnight.
    Launch(kNewYear + day * kDay - 10 - day);
    int reloads = 0;
    // Connected after the launch, so the scene changes of the boot itself are not counted.
    Scenes::Current().switched.Connect(&*runtime, [&reloads] { ++reloads; });
    ASSERT_EQ(Day(), day);
    // Day 7 stays unclaimed here, because claiming it would let the week start again at midnight.
    if (day < 7) Claim(day);
    GetModule<PlayerMoney>().AddOne(MoneyType::DailyQuestPoint, 70);
    GetModule<PlayerDailyQuest>().AddReceivedChest(1);
    Fight(3);

    Wait(40);
    EXPECT_EQ(reloads, 2);
    // The day stops at 7 until its reward is claimed.
    EXPECT_EQ(Day(), std::min(day + 1, 7));
    EXPECT_EQ(Progress(kThreeBattlesQuest).progress, 0);
    EXPECT_EQ(Balance(MoneyType::DailyQuestPoint), 0);
    EXPECT_FALSE(GetModule<PlayerDailyQuest>().IsReceivedChest(1));
  }
  Claim(7);
  // The claim comes after midnight, and the running clock then starts a new week without a
  // restart.
  Wait(10);
  EXPECT_EQ(Day(), 1);
  EXPECT_FALSE(GetModule<PlayerDailyReward>().IsReceived(1));
  EXPECT_EQ(Balance(MoneyType::Gem), 70);
}

TEST_F(DaysTest, DaysAwayUnlockRewardsAndRefillStamina) {
  Boot(kNewYear);
  GetModule<PlayerMoney>().SetOne(MoneyType::Stamina, 0);
  Launch(kNewYear + kHour);
  // One hour away gives 12, which is one per five minutes.
  EXPECT_EQ(Balance(MoneyType::Stamina), 12);
  Launch(kNewYear + 2 * kDay);
  EXPECT_EQ(Day(), 3);
  // Another 47 hours at that rate would give 564, so 120 is the limit.
  EXPECT_EQ(Balance(MoneyType::Stamina), 120);
  Launch(kNewYear + 50 * kDay);
  // However long the absence, the reward day does not go beyond 7.
  EXPECT_EQ(Day(), 7);
}

TEST_F(DaysTest, AClaimIsKeptWithoutAClock) {
  Boot();
  Claim(1);
  // There is no boot after this, so the claim can only come from what was stored.
  Restart();
  EXPECT_FALSE(LoadResourceController::GetDailyReward()->dataGroups.front().IsReceivable());
}

TEST_F(DaysTest, TheRunningClockRegeneratesAndSavesOnPause) {
  Boot(kNewYear + 297);
  GetModule<PlayerMoney>().SetOne(MoneyType::Stamina, 0);
  // Stamina comes at each five-minute mark, and 300 - 297 leaves 3 s.
  EXPECT_EQ(GetModule<PlayerTime>().GetTimeCountDownStamina(), 3);
  Wait(4);
  EXPECT_EQ(Balance(MoneyType::Stamina), 5);
  // Four seconds of play have not saved the time yet; the pause below does.
  EXPECT_EQ(GetModule<PlayerTime>().GetLastTimeOnline(), kNewYear + 297);
  runtime->SetPaused(true);
  EXPECT_EQ(GetModule<PlayerTime>().GetLastTimeOnline(), kNewYear + 301);
}

TEST_F(DaysTest, ATimeThatNoRecordCanHoldIsNoTime) {
  // Both ends are tested: kNoTime itself is refused and the second after it accepted, while
  // kLastTime is accepted and the second after it refused.
  const std::pair<int64_t, bool> times[] = {{-kDay, false},
                                            {0, false},
                                            {TimeUtils::kNoTime, false},
                                            {TimeUtils::kNoTime + 1, true},
                                            {TimeUtils::kLastTime, true},
                                            {TimeUtils::kLastTime + 1, false}};
  for (const auto& [time, known] : times) {
    SCOPED_TRACE(time);
    // Each pass needs a fresh install, or the time saved by the pass before could be read at the
    // end.
    Reinstall();
    Boot(time);
    EXPECT_EQ(TimeManager::Ins()->check, known);
    EXPECT_EQ(TimeManager::Ins()->GetCurrentTime(), known ? time : -1);
    runtime->SetPaused(true);
    EXPECT_EQ(GetModule<PlayerTime>().GetLastTimeOnline(), known ? time : 0);
  }
}

TEST_F(DaysTest, ARunIntoTheYear10000KeepsTheLastTimeThatARecordCanHold) {
  Boot(TimeUtils::kLastTime - 5);
  Wait(20);
  EXPECT_FALSE(TimeManager::IsTimeKnown()) << "the clock stops at the last second";
  // The time is unknown by now, and the pause must not overwrite the last good value.
  runtime->SetPaused(true);
  Restart();
  // Saved as the day ended.
  EXPECT_EQ(GetModule<PlayerTime>().GetLastTimeOnline(), TimeUtils::kLastTime);
}

TEST_F(DaysTest, SecondManagersDoNothing) {
  Boot(kNewYear);
  const Handle<TimeManager> clock = TimeManager::Ins();
  // The second boot claims to be three days later. If its manager took over, the day and the saved
  // time would jump.
  Boot(kNewYear + 3 * kDay);
  Scenes::Current().Load("UIScene");
  Wait(10);
  EXPECT_EQ(TimeManager::Ins(), clock);
  // The first clock has run for ten seconds and saved by itself, without a pause.
  EXPECT_EQ(GetModule<PlayerTime>().GetLastTimeOnline(), kNewYear + 10);
  EXPECT_EQ(Day(), 1);
  EXPECT_EQ(Progress(kLoginQuest).progress, 1);
}

}  // namespace
}  // namespace mergehold
