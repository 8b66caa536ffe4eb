#include "game/clock/time_manager.h"
#include "playtest/temporary_folder.h"
#include "scenarios/daily/menu_test.h"
#include "support/loopback_server.h"
#include "support/test_certificates.h"

namespace mergehold {
namespace {

class ClockTest : public MenuTest {};

TEST_F(ClockTest, TheTimeComesOverHttpsFromATrustedServerOnly) {
  const TestAuthority authority;
  const TemporaryFolder folder;
  const std::filesystem::path bundle = folder.Path() / "authorities.pem";
  authority.Save(bundle);
  const KeyAndCertificate issued = authority.Issue("127.0.0.1");
  constexpr const char* kDate = "Wed, 12 Mar 2025 12:00:00 GMT";
  const LoopbackServer server(
      std::make_unique<httplib::SSLServer>(issued.certificate.get(), issued.key.get()),
      [=](httplib::Server& routes) {
        routes.Get("/", [=](const httplib::Request&, httplib::Response& response) {
          response.set_header("Date", kDate);
          response.set_header("Connection", "close");
        });
      });
  options.now.reset();
  options.offline = false;
  options.timeUrls = {fmt::format("https://127.0.0.1:{}/", server.Port())};
  const int64_t served = TimeUtils::TotalSecondTimeStamp(*TimeUtils::ParseHttpDate(kDate));

  for (const bool named : {false, true}) {
    SCOPED_TRACE(named ? "the authority named" : "the system's authorities");
    options.caBundle = named ? bundle : std::filesystem::path();
    Start();
    Wait(2);
    const int64_t now = TimeManager::Ins()->GetCurrentTime();
    if (named) {
      EXPECT_GE(now, served);
      EXPECT_LE(now, served + 5);
    } else {
      EXPECT_EQ(now, -1);
    }
    // Either way the game plays on.
    Tap("daily_reward");
    EXPECT_TRUE(CanReach("Cell 0/claim_btn"));
    Quit();
  }
}

}  // namespace
}  // namespace mergehold
