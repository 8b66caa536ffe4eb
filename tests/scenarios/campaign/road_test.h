// A fixture for the road from the world window into a battle and back.
#pragma once

#include <gmock/gmock.h>

#include "battle/flow/game_play_controller.h"
#include "engine/assets/scenes.h"
#include "game/player/player_campaign.h"
#include "game/player/player_money.h"
#include "screens/campaign/campaign_road.h"
#include "support/scenario_test.h"

namespace mergehold {

class RoadTest : public ScenarioTest {
 protected:
  static constexpr int kFirstStage = 101001;

  /// Clicks once the control can be reached and has come to rest.
  void Press(std::string_view name) {
    UntilReachable(10, name);
    Wait(0.6f);
    Click(name);
  }

  void GoIntoBattle() {
    Press("play_campaign_button");
    Press("fight_button");
    UntilReachable(10, "roll_btn");
  }

  void UntilHome() {
    Until(10, "the menu", [] { return Scenes::Current().ActiveName() == "UIScene"; });
    UntilReachable(10, "play_campaign_button");
  }

  static GamePlayController& Battle() { return *GamePlayController::instance(); }
  static PlayerCampaign& Campaign() { return DataPlayer::GetModule<PlayerCampaign>(); }
  static PlayerMoney& Wallet() { return DataPlayer::GetModule<PlayerMoney>(); }
  static int64_t Held(int money) { return Wallet().GetMoney(money).number; }

  /// The coins that winning the first stage pays.
  static int64_t FirstPrize() {
    int64_t coins = 0;
    for (const Reward& reward : CampaignTable().GetStageCampaignWithStageId(kFirstStage)->rewards) {
      if (reward.resType == ResourceType::MoneyType && reward.resId == MoneyType::Coin)
        coins += reward.resNumber;
    }
    return coins;
  }
};

}  // namespace mergehold
