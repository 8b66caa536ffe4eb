// Time arithmetic, the texts of remaining times, and countdowns on a label.
//
// A time stamp is whole seconds of local wall-clock time since 1970-01-01 00:00.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/routine.h"

namespace mergehold {

class Text;

using DateTime = std::chrono::local_seconds;
using TimeSpan = std::chrono::seconds;

namespace TimeUtils {

/// A stamp up to this one stands for no time at all.
inline constexpr int64_t kNoTime = 1000;
/// The end of the year 9999.
inline constexpr int64_t kLastTime = 253'402'300'799;

constexpr int64_t GetTimeADay() { return 86'400; }
/// How far a clock may be behind a stored time and that time still stand. A clock turned back by up to this
/// much waits until it is there again; one further behind shows that the stored time came from a wrong clock.
inline constexpr int64_t kLongestSetBack = 7 * GetTimeADay();
/// Whether `stored` lies so far ahead of `now` that a wrong clock wrote it.
constexpr bool IsFromAWrongClock(int64_t stored, int64_t now) { return stored - now > kLongestSetBack; }
/// The start of a wait as it stands at `now`. One that a wrong clock began is taken as begun now: the time
/// waited under that clock is lost, but `headStart`, the seconds bought off the wait, stay bought, and
/// `start` is stored with them taken off already.
constexpr int64_t TrustedStart(int64_t start, int64_t now, int64_t headStart = 0) {
  return IsFromAWrongClock(start + headStart, now) ? now - headStart : start;
}
constexpr int64_t TotalSecondTimeStamp(DateTime dateTime) { return dateTime.time_since_epoch().count(); }
constexpr DateTime ToDate(int64_t stamp) { return DateTime(TimeSpan(stamp)); }
constexpr int64_t TotalDays(DateTime dateTime) { return TotalSecondTimeStamp(dateTime) / GetTimeADay(); }

/// 23:59:59 of the stamp's own day.
DateTime NextMidNight(int64_t stamp);
int64_t NextMidNightTimeStamp(int64_t stamp);
/// When the day next turns after a time save at `lastTimeOnline`: at 23:59:59 of its day, or of the next day
/// for a save at 23:59:59, which has seen its own day turn.
int64_t NextDayTurn(int64_t lastTimeOnline);
/// How many times the day has turned between the two; 0 or less while it has not.
int64_t GetDayCount(int64_t lastTimeOnline, int64_t currentTime);
bool IsNextDay(int64_t lastTimeOnline, int64_t currentTime);
/// Minus the seconds until the next free draw; 0 or more once it is there.
constexpr int64_t GetGachaTime(int64_t lastTimeGacha, int64_t timeConfig, int64_t currentTime) {
  return currentTime - lastTimeGacha - timeConfig;
}

/// "01:02:03", or "2 day 03:04:05". None of these texts has a sign.
std::string ToTimeSpanString(int64_t seconds);
/// "01:02:03", without the days.
std::string ToTimeSpanString(TimeSpan timeSpan);
/// "2025-03-12 12:00:00".
std::string ToDateString(int64_t stamp);
/// "1d:02h:03m:04s".
std::string ToTimeSpanStringFull(int64_t seconds);
/// Minutes and seconds.
constexpr std::pair<int, int> CalculateTimeBySecond(int seconds) { return {seconds / 60, seconds % 60}; }
/// `colorHex` comes without its '#'.
std::string WithColorTag(std::string_view origin, std::string_view colorHex);

/// The device's local time for an HTTP date such as "Mon, 01 Jan 2024 10:00:00 GMT"; none for any other text.
std::optional<DateTime> ParseHttpDate(std::string_view text);

/// Writes the time left to the label after each second, so the caller sets the first text. Calls back at 0,
/// or when the label is gone; never for a negative `rangeTime`.
Routine TimeCountDown(Handle<Text> timeTxt, int64_t rangeTime, std::function<void()> callBack);
/// The same, up to the end of the day of `currentTime`.
Routine TimeCountDownADay(Handle<Text> timeTxt, int64_t currentTime);

}  // namespace TimeUtils
}  // namespace mergehold
