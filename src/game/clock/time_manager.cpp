#include "game/clock/time_manager.h"

#include "engine/assets/scenes.h"
#include "engine/platform/http_client.h"
#include "framework/util/game_constant.h"
#include "game/bootstrap/game_settings.h"
#include "game/player/player_gacha.h"
#include "game/player/player_money.h"
#include "game/player/player_recruit_hero.h"
#include "game/player/player_time.h"
#include "game/quests/publisher_service.h"

namespace mergehold {

namespace {

/// Only a header is wanted, but the front page of a public server comes with it.
constexpr size_t kMaxPageBytes = 8 << 20;
constexpr float kSecondsBeforeTakingTime = 0.1f;

void ReportLogin() { PublisherService::NotifyListener(LoginListenerData(1)); }

}  // namespace

void TimeManager::OnCreate() {
  if (!ClaimPersistentInstance()) return Object().Destroy();
  ReportLogin();
  DataPlayer::GetModule<PlayerTime>();
  UpdateTime();
}

void TimeManager::OnPause(bool paused) {
  if (paused) RecordTime();
}

int64_t TimeManager::GetCurrentTime() const {
  return check ? TimeUtils::TotalSecondTimeStamp(currentTime) : -1;
}

void TimeManager::Add1Day() { DataPlayer::GetModule<PlayerTime>().Add1Day(); }

void TimeManager::UpdateTime() {
  if (const std::optional<int64_t> fixed = GameSettings::Current().fixedTime) {
    SaveTime(TimeUtils::ToDate(*fixed));
  } else {
    GetTime(0);
  }
}

void TimeManager::GetTime(size_t source) {
  const std::vector<std::string>& urls = GameSettings::Current().timeUrls;
  if (source >= urls.size()) return;
  const auto onReply = [this, source](const HttpResponse& reply) {
    if (reply.IsHttpError()) GetTime(source + 1);
    if (!reply.Succeeded()) return;
    if (const std::optional<DateTime> time = TimeUtils::ParseHttpDate(reply.Header("date"))) {
      CallAfter(kSecondsBeforeTakingTime, [this, time] { SaveTime(*time); });
    } else {
      Log::Warning("{} sent no usable date, so the time stays unknown",
                   GameSettings::Current().timeUrls[source]);
    }
  };
  Runtime::Get<HttpClient>().Send(this, {.url = urls[source], .maxReplyBytes = kMaxPageBytes}, onReply);
}

void TimeManager::SaveTime(DateTime fetched) {
  const int64_t now = TimeUtils::TotalSecondTimeStamp(fetched);
  // Before 1970 every stored time would read as none, and past the last year no record could hold it.
  if (now <= TimeUtils::kNoTime || now > TimeUtils::kLastTime) {
    Log::Warning("the time fetched, {}, is no date, so the time stays unknown", now);
    return;
  }
  currentTime = fetched;
  check = true;

  const int64_t lastTimeOnline = DataPlayer::GetModule<PlayerTime>().GetLastTimeOnline();
  // A clock turned back has earned nothing since; the time up to the last one online was credited already.
  if (now > lastTimeOnline) DataPlayer::GetModule<PlayerMoney>().AddStaminaOffLine(lastTimeOnline, now);
  const bool turned = DataPlayer::GetModule<PlayerTime>().SetLastTimeOnline(now);
  // Waits begun under a clock far ahead would last until that time came round. Their new starts are stored,
  // so that each ends once, at most its length from the first right clock.
  DataPlayer::GetModule<PlayerGacha>().TrustStartsAt(now);
  DataPlayer::GetModule<PlayerRecruitHero>().TrustStartAt(now);
  if (!startTime_.IsRunning()) {
    // The login was counted before the date was known. If that was a new day, the roll-over has just wiped
    // it.
    if (turned) ReportLogin();
    startTime_ = StartRoutine(CountDays());
  }
  // Last, so that a panel showing the new day finds its login counted.
  Announce(turned);
}

void TimeManager::RecordTime() {
  const int64_t now = GetCurrentTime();
  if (now > TimeUtils::kNoTime) Announce(DataPlayer::GetModule<PlayerTime>().SetLastTimeOnline(now));
}

void TimeManager::Announce(bool turned) {
  if (turned) dayTurned.Emit();
}

Routine TimeManager::CountDays() {
  for (;;) {
    co_await TimeCountDownADay();
    if (!check) co_return;  // Stopped at the end of the year 9999.
    // The day turns with the last second of the countdown, before the menu shows it.
    RecordTime();
    Scenes::Current().Load(GameConstant::MAIN_UI);
  }
}

/// Takes at least a second. So the countdown begun at 23:59:59 ends at 00:00:00, and the menu loads twice.
Routine TimeManager::TimeCountDownADay() {
  const int64_t remaining = TimeUtils::NextMidNightTimeStamp(GetCurrentTime()) - GetCurrentTime();
  int tick = 0;
  do {
    co_await Seconds(1);
    if (GetCurrentTime() >= TimeUtils::kLastTime) {
      // A free draw or a search timed later would be written as a record that no start reads back.
      Log::Warning("the clock has reached the end of the year 9999, so the time is unknown from now on");
      check = false;
      co_return;
    }
    currentTime += TimeSpan(1);
    DataPlayer::GetModule<PlayerMoney>().AddStaminaPerTimeInterval(GetCurrentTime());
    Announce(DataPlayer::GetModule<PlayerTime>().SetLastTimeOnlineWithTimeInterval(++tick, GetCurrentTime()));
  } while (tick < remaining);
}

}  // namespace mergehold
