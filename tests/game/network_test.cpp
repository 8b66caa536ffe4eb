/*
 * Checks where the game's clock gets its time, with real HTTP requests to a server on this
 * machine. FetchTime does the common work: it starts on an empty save, puts in a counting client
 * and the list of sources, boots the managers, and steps the game until no request is pending. The
 * tests then compare the clock or the stored time with the Date header that the chosen route
 * sends. The time zone is process-wide state, so each test on the fixture sets it for its own
 * scope.
 */
#include "engine/platform/curl_client.h"
#include "game/bootstrap/game_settings.h"
#include "game/clock/time_manager.h"
#include "game/player/player_time.h"
#include "game_test.h"
#include "local_services/server.h"
#include "support/loopback_server.h"

namespace mergehold {
namespace {

constexpr int64_t kTenGmt = kNewYear + 10 * kHour;

/// Sets the device's time zone for as long as it lives.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    // The text is copied before setenv runs, because the pointer from getenv may not survive a
    // change of the variable.
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
  }
  ~TimeZone() { old_ ? setenv("TZ", old_->c_str(), 1) : unsetenv("TZ"); }

 private:
  std::optional<std::string> old_;
};

/// The real client, counting the requests that are under way.
struct CountingClient : HttpClient {
  void Send(Owner owner, HttpRequest request, Completion done) override {
    ++pending;
    real->Send(owner, std::move(request), [this, done](const HttpResponse& reply) {
      // Lowered before done runs, so a request that done itself sends is counted again by the time
      // it returns. The wait in FetchTime therefore does not end between the first source and the
      // second.
      --pending;
      done(reply);
    });
  }

  std::shared_ptr<HttpClient> real = MakeCurlClient();
  int pending = 0;
};

class NetworkTest : public GameTest {
 protected:
  static void AddRoutes(httplib::Server& routes) {
    const auto serve = [&](const char* path, int status, const char* date) {
      // The handler outlives this call and so captures by value; path and date point to literals,
      // which stay valid.
      routes.Get(path, [=](const httplib::Request&, httplib::Response& response) {
        response.status = status;
        response.set_header("Date", date);
      });
    };
    serve("/ten", 200, "Mon, 01 Jan 2024 10:00:00 GMT");
    // Its date is readable but five hours off, so a time taken from a failed reply would show up
    // in the result.
    serve("/broken", 500, "Mon, 01 Jan 2024 05:00:00 GMT");
    serve("/garbled", 200, "yesterday");
    // The nights when Europe/Paris goes to summer time and back to winter time.
    serve("/spring", 200, "Sun, 31 Mar 2024 01:10:00 GMT");
    serve("/autumn", 200, "Sun, 27 Oct 2024 01:10:00 GMT");
  }

  // Ends the run while server_ still exists. The base destructor would do it only after the
  // members of this class are gone.
  ~NetworkTest() override { runtime.reset(); }

  std::string Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", server_.Port(), path);
  }

  /// Launches on a new save, and answers the clock's time once the fetch is over.
  int64_t FetchTime(std::vector<std::string> urls, std::optional<int64_t> lastTimeOnline = std::nullopt) {
    Reinstall();
    if (lastTimeOnline) Prefs().SetString("TIME_DATA", fmt::format(R"({{"0":{}}})", *lastTimeOnline));
    const auto client = std::make_shared<CountingClient>();
    Runtime::Provide<HttpClient>(client);
    GameSettings::Current().timeUrls = std::move(urls);
    Boot();
    // Relies on Boot having sent the first request; with nothing pending the loop ends at once.
    while (client->pending > 0) {
      client->real->AwaitReplies(0.01f);
      Step();
    }
    Wait(0.5f);
    return TimeManager::Ins()->GetCurrentTime();
  }

 private:
  LoopbackServer server_{AddRoutes};
};

TEST_F(NetworkTest, OnlyAnHttpErrorLeadsToTheSecondSource) {
  const TimeZone zone("GMT0");
  const std::string refused = "http://127.0.0.1:1/";
  // A status of 500 moves on to the second source. A refused connection, or a 200 with an
  // unreadable date, leaves the time at -1 although the second source is good.
  const std::tuple<std::string, std::string, int64_t> cases[] = {{Url("/ten"), Url("/garbled"), kTenGmt},
                                                                 {Url("/broken"), Url("/ten"), kTenGmt},
                                                                 {Url("/broken"), Url("/broken"), -1},
                                                                 {refused, Url("/ten"), -1},
                                                                 {Url("/garbled"), Url("/ten"), -1}};
  for (const auto& [first, second, time] : cases) {
    SCOPED_TRACE(first + " then " + second);
    EXPECT_EQ(FetchTime({first, second}), time);
    runtime->SetPaused(true);
    // Pausing stores the last time online, but a clock without a time leaves the record at 0, not
    // -1.
    EXPECT_EQ(GetModule<PlayerTime>().GetLastTimeOnline(), std::max<int64_t>(time, 0));
  }
}

TEST_F(NetworkTest, TheClockRunsInTheDevicesZone) {
  // POSIX zone strings count westward, so EAST-2 is two hours ahead of GMT: 10:00 GMT is read as
  // 12:00 there, and as 23:00 of the day before in WEST+11.
  for (const auto& [name, hours] : {std::pair{"EAST-2", 2}, {"WEST+11", -11}}) {
    const TimeZone zone(name);
    EXPECT_EQ(FetchTime({Url("/ten")}), kTenGmt + hours * kHour);
  }
}

TEST_F(NetworkTest, OnTheNightOfAClockChangeTheWaitToTheNextDayIsTheRealOne) {
  using namespace std::chrono;
  const TimeZone zone("Europe/Paris");
  const auto local = [](year_month_day date, hours hour, minutes minute) {
    return TimeUtils::TotalSecondTimeStamp(local_days(date) + hour + minute);
  };
  // Last online at 01:50 and at 02:50 of the same hour, 00:50 GMT. Twenty minutes later the clock shows 03:10
  // of summer time, or 02:10 of winter time, and the real midnight is 20:50 or 21:50 away.
  const std::tuple<const char*, int64_t, int64_t> cases[] = {
      {"/spring", local(2024y / March / 31, 1h, 50min), 20 * kHour + 50 * 60 - 1},
      {"/autumn", local(2024y / October / 27, 2h, 50min), 21 * kHour + 50 * 60 - 1}};
  for (const auto& [path, lastOnline, wait] : cases) {
    SCOPED_TRACE(path);
    FetchTime({Url(path)}, lastOnline);
    EXPECT_EQ(GetModule<PlayerTime>().GetTimeToNextDay(), wait);
  }
}

TEST_F(NetworkTest, TheLocalServicesSetTheClock) {
  const TimeZone zone("GMT0");
  const LocalServices services(Document::Parse("codes", "{}"), 0);
  const int64_t before = std::time(nullptr);
  const int64_t fetched = FetchTime({"http://" + services.Address()});
  EXPECT_GE(fetched, before);
  EXPECT_LE(fetched, std::time(nullptr));
  // The services are local to this test and would be gone before the fixture's destructor ends the
  // run.
  runtime.reset();
}

TEST(LocalServices, RedeemsAKnownCodeOnce) {
  const LocalServices services(Document::Parse("codes", R"({"GIFT": [{"type": 0, "id": 1, "number": 5}]})"),
                               0);
  httplib::Client client("http://" + services.Address());
  const auto claim = [&client](const char* code) {
    return client.Post("/giftcode/claim", httplib::Params{{"code", code}}).value();
  };
  // The members come back in alphabetical order, whatever their order in the table. The claims
  // depend on their sequence, since the first one uses the code up.
  EXPECT_EQ(claim("GIFT").body, R"({"item":[{"id":1,"number":5,"type":0}]})");
  EXPECT_EQ(claim("GIFT").status, 403);
  EXPECT_EQ(claim("").status, 404);
}

}  // namespace
}  // namespace mergehold
