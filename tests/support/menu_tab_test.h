// A fixture for the home screen's tabs, with the tutorial behind the player.
#pragma once

#include "game/player/player_character.h"
#include "game/player/player_money.h"
#include "support/scenario_test.h"

namespace mergehold {

class MenuTabTest : public ScenarioTest {
 protected:
  static constexpr int64_t kFortune = 100'000'000;

  explicit MenuTabTest(std::string tab) : tab_(std::move(tab)) {
    seededPreferences[std::string(KeyUtils::TUTORIAL)] = R"({"0":100})";
  }

  void SetUp() override { StartIn("UIScene"); }

  /// Clicks as soon as the control can be reached, and lets any transition finish.
  void Press(std::string_view name) {
    UntilReachable(3, name);
    Click(name);
    Wait(0.5f);
  }
  void OpenTab() {
    Wait(1);  // A scene that has just begun is still opening its first window.
    Press(tab_);
  }
  void RestartInTab(int64_t secondsAway = 0) {
    Restart(secondsAway);
    OpenTab();
  }

  void ExpectShortfall(int64_t missing) { Expect(fmt::format("Not enough, you need {}", missing)); }

  static PlayerMoney& Wallet() { return DataPlayer::GetModule<PlayerMoney>(); }
  static PlayerCharacter& Roster() { return DataPlayer::GetModule<PlayerCharacter>(); }
  static int64_t Coins() { return Wallet().GetMoney(MoneyType::Coin).number; }
  static void SetCoins(int64_t coins) { Wallet().SetOne(MoneyType::Coin, coins); }

 private:
  std::string tab_;
};

}  // namespace mergehold
