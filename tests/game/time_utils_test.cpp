/*
 * Checks the clock helpers on fixed timestamps and texts: day counts, time spans and HTTP dates.
 * The countdown runs as a routine on the engine's runtime instead, where each Wait moves it on and
 * the label and a call counter show what it did.
 */
#include "game/clock/time_utils.h"

#include "engine/ui/text.h"
#include "game_test.h"

namespace mergehold {
namespace {

using namespace TimeUtils;
using CountDownTest = EngineTest;

TEST(TimeUtils, ADayTurnsOnceAtItsLastSecond) {
  constexpr int64_t kTen = kNewYear + 10 * kHour;
  constexpr int64_t kLastSecond = kNewYear + kDay - 1;
  // The turn is at 23:59:59, not at midnight. Until then the result is no count of days but stays
  // at zero or below: 23:00 is 3599 seconds short and gives -3598, one second short gives 0.
  const std::array<int64_t, 3> cases[] = {{kTen, kNewYear + 23 * kHour, -3598},
                                          {kTen, kLastSecond - 1, 0},
                                          {kTen, kLastSecond, 1},
                                          {kTen, kLastSecond + kDay - 1, 1},
                                          {kTen, kNewYear + 2 * kDay, 2},
                                          {kLastSecond, kLastSecond + kDay - 1, 0},
                                          {kLastSecond, kLastSecond + kDay, 1}};
  for (const auto& [from, to, days] : cases) EXPECT_EQ(GetDayCount(from, to), days) << from << " to " << to;
  EXPECT_EQ(NextMidNightTimeStamp(kLastSecond), kLastSecond);
}

TEST(TimeUtils, SpansReadAsHoursWithDaysInFront) {
  // 90'061 is one day of 86'400 seconds plus 3661. A negative span reads like its positive one,
  // without a sign.
  const std::pair<int64_t, std::string_view> cases[] = {
      {59, "00:00:59"}, {3661, "01:01:01"}, {90'061, "1 day 01:01:01"}, {-61, "00:01:01"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(ToTimeSpanString(seconds), text);
  EXPECT_EQ(ToTimeSpanStringFull(93'784), "1d:02h:03m:04s");
}

TEST(TimeUtils, OnlyAnExactHttpDateIsRead) {
  EXPECT_TRUE(ParseHttpDate("Thu, 29 Feb 2024 23:59:59 GMT"));
  // The texts after the empty one keep the length and layout of a date and break one part. 30
  // February would roll over to 1 March 2024, which is a Friday, so the weekday alone would not
  // reveal it.
  for (const char* text :
       {"", "Tue, 01 Jan 2024 10:00:00 GMT", "Mon, 01 Jan 2024 10:00:00 UTC", "Mon, 01 Foo 2024 10:00:00 GMT",
        "Fri, 30 Feb 2024 10:00:00 GMT", "Mon, 01 Jan 2024 25:00:00 GMT", "Mon, -1 Jan -024 10:00:00 GMT"}) {
    EXPECT_FALSE(ParseHttpDate(text)) << text;
  }
}

TEST_F(CountDownTest, WritesEachSecondAndCallsBackOnce) {
  Text& label = Build(R"({"name": "label", "Text": {}})").Require<Text>();
  int calls = 0;
  const auto start = [&](int64_t seconds) {
    StartRoutine(&*runtime, TimeCountDown(&label, seconds, [&calls] { ++calls; }));
  };
  // Neither of these starts needs a Wait, and the two together call back once.
  start(-5);
  start(0);
  EXPECT_EQ(calls, 1);

  start(3);
  for (const char* text : {"00:00:02", "00:00:01", "00:00:00"}) {
    EXPECT_EQ(calls, 1);
    Wait(1);
    EXPECT_EQ(label.GetText(), text);
  }
  EXPECT_EQ(calls, 2);

  start(100);
  // Losing the label ends the count at the next step, long before its 100 seconds, and still calls
  // back. `label` dangles from here on.
  label.Object().Destroy();
  Wait(1);
  EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace mergehold
