#include "playtest/monkey.h"

#include <gmock/gmock.h>

#include "game/player/player_money.h"
#include "support/scenario_test.h"

namespace mergehold {
namespace {

class RandomPlay : public ScenarioTest {
 protected:
  RandomPlay() { Start(); }

  Monkey monkey{*this, 1};
};

TEST_F(RandomPlay, BreaksNothingInEitherScene) {
  monkey.Play(40'000);
  EXPECT_THAT(monkey.Reached(), testing::IsSupersetOf({"UIScene", "GamePlay"}));
}

TEST_F(RandomPlay, NoticesAGameThatIsNotSound) {
  DataPlayer::GetModule<PlayerMoney>().GetMoneyList().front()->number = -1;
  EXPECT_THAT([&] { monkey.Play(1); },
              testing::ThrowsMessage<PlaytestFailure>(testing::HasSubstr("balance")));
}

}  // namespace
}  // namespace mergehold
