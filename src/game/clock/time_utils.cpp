/*
 * Turns web dates into local stamps, works out when the day turns, and writes spans of time as
 * text. The day arithmetic rests on NextMidNight: a turn falls at 23:59:59, one second before the
 * calendar date changes, and both GetDayCount and the daily countdown measure against it.
 * ParseHttpDate leans on FormatHttpDate, since it accepts only a text that the formatter would
 * write in the same way.
 */
#include "game/clock/time_utils.h"

#include <algorithm>
#include <charconv>
#include <ctime>

#include "engine/ui/text.h"

namespace mergehold::TimeUtils {

namespace {

constexpr std::string_view kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::string_view kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The remainder keeps the sign of the span, but hh_mm_ss splits its absolute value, so -90 seconds
// reads as 00:01:30.
std::chrono::hh_mm_ss<TimeSpan> WithinDay(TimeSpan span) {
  return std::chrono::hh_mm_ss(span % std::chrono::days(1));
}

std::string FormatHttpDate(std::chrono::sys_seconds time) {
  const auto day = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::year_month_day date(day);
  return fmt::format("{}, {:02} {} {:04} {} GMT", kWeekdays[std::chrono::weekday(day).c_encoding()],
                     static_cast<unsigned>(date.day()), kMonths[static_cast<unsigned>(date.month()) - 1],
                     static_cast<int>(date.year()), ToTimeSpanString(time - day));
}

std::optional<DateTime> ToLocal(std::chrono::sys_seconds time) {
  const std::time_t universal = time.time_since_epoch().count();
  std::tm local{};
  // localtime_r need not look up the time zone again by itself, so this call picks up a zone
  // changed while the game runs.
  tzset();
  if (!localtime_r(&universal, &local)) return std::nullopt;
  return ToDate(universal + local.tm_gmtoff);
}

}  // namespace

// Stamp 0 gives 86399, and 86399 gives itself. Unlike integer division, floor also rounds down for
// stamps before 1970.
DateTime NextMidNight(int64_t stamp) {
  return std::chrono::floor<std::chrono::days>(ToDate(stamp)) + std::chrono::days(1) - TimeSpan(1);
}

int64_t NextMidNightTimeStamp(int64_t stamp) { return TotalSecondTimeStamp(NextMidNight(stamp)); }

int64_t NextDayTurn(int64_t lastTimeOnline) { return NextMidNightTimeStamp(lastTimeOnline + 1); }

int64_t GetDayCount(int64_t lastTimeOnline, int64_t currentTime) {
  const int64_t pastTurn = currentTime - NextDayTurn(lastTimeOnline);
  // Division rounds towards zero, so one second before the turn -1 / 86400 + 1 would already count
  // a day; negative values therefore skip it. For a save at 100 the turn is at 86399: 86398 gives
  // 0, 86399 gives 1 and 172799 gives 2.
  return (pastTurn < 0 ? pastTurn : pastTurn / GetTimeADay()) + 1;
}

bool IsNextDay(int64_t lastTimeOnline, int64_t currentTime) {
  return GetDayCount(lastTimeOnline, currentTime) >= 1;
}

std::string ToTimeSpanString(TimeSpan timeSpan) {
  const auto time = WithinDay(timeSpan);
  return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(),
                     time.seconds().count());
}

std::string ToTimeSpanString(int64_t seconds) {
  const std::string time = ToTimeSpanString(TimeSpan(seconds));
  // 183845 is 2 * 86400 + 11045, hence "2 day 03:04:05". A negative span takes the short form,
  // whatever its size.
  return seconds < GetTimeADay() ? time : fmt::format("{} day {}", seconds / GetTimeADay(), time);
}

std::string ToDateString(int64_t stamp) {
  const DateTime time = ToDate(stamp);
  const auto day = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::year_month_day date(std::chrono::sys_days(day.time_since_epoch()));
  return fmt::format("{}-{:02}-{:02} {}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()), ToTimeSpanString(TimeSpan(time - day)));
}

std::string ToTimeSpanStringFull(int64_t seconds) {
  const auto time = WithinDay(TimeSpan(seconds));
  return fmt::format("{}d:{:02}h:{:02}m:{:02}s", std::abs(seconds / GetTimeADay()), time.hours().count(),
                     time.minutes().count(), time.seconds().count());
}

std::string WithColorTag(std::string_view origin, std::string_view colorHex) {
  return fmt::format("<color=#{}>{}</color>", colorHex, origin);
}

std::optional<DateTime> ParseHttpDate(std::string_view text) {
  constexpr std::string_view kLayout = "www, dd MMM yyyy HH:mm:ss GMT";
  if (text.size() != kLayout.size()) return std::nullopt;
  const auto field = [&](std::string_view name) { return text.substr(kLayout.find(name), name.size()); };
  const auto number = [&](std::string_view name) {
    const std::string_view digits = field(name);
    int value = 0;
    // Text that is no number leaves the value at 0; the date check or the comparison at the end
    // then turns it down.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
  };
  // An unknown name finds the end of the list, which makes month 13 and fails the check below.
  const auto month = static_cast<int>(std::ranges::find(kMonths, field("MMM")) - kMonths) + 1;
  const auto date = std::chrono::year(number("yyyy")) / month / number("dd");
  if (!date.ok()) return std::nullopt;
  const auto time = std::chrono::sys_days(date) + std::chrono::hours(number("HH")) +
                    std::chrono::minutes(number("mm")) + TimeSpan(number("ss"));
  // Writing the time back checks all the rest: the weekday, the ranges and every separator.
  return FormatHttpDate(time) == text ? ToLocal(time) : std::nullopt;
}

// A range of 3 writes 00:00:02, 00:00:01 and 00:00:00 and then calls back; a range of 0 calls back
// without waiting.
Routine TimeCountDown(Handle<Text> timeTxt, int64_t rangeTime, std::function<void()> callBack) {
  if (rangeTime < 0) co_return;
  while (rangeTime > 0) {
    co_await Seconds(1);
    // The label can go away during the wait, so it is tested after each one.
    if (!timeTxt) break;
    timeTxt->SetText(ToTimeSpanString(--rangeTime));
  }
  if (callBack) callBack();
}

Routine TimeCountDownADay(Handle<Text> timeTxt, int64_t currentTime) {
  return TimeCountDown(timeTxt, NextMidNightTimeStamp(currentTime) - currentTime, nullptr);
}

}  // namespace mergehold::TimeUtils
