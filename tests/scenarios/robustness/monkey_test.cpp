#include "playtest/monkey.h"

#include <gmock/gmock.h>

#include "game/player/player_inventory.h"
#include "game/player/player_money.h"
#include "support/scenario_test.h"

namespace mergehold {
namespace {

using testing::HasSubstr;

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
  EXPECT_THAT([&] { monkey.Play(1); }, testing::ThrowsMessage<PlaytestFailure>(HasSubstr("balance")));
}

// A large bag is read again only now and then, and still before the end of a play.
TEST_F(RandomPlay, NoticesAnItemThatALargeSaveHasLost) {
  PlayerInventory& inventory = DataPlayer::GetModule<PlayerInventory>();
  std::vector<ItemPtr> items(2'000);
  for (ItemPtr& item : items) item = ItemResource::CreateInstance(ResourceType::ItemType, 1001, 1, 0, 3);
  inventory.AddNewItems(items);
  monkey.Play(1);
  const ItemPtr lost = inventory.GetItem(0);
  inventory.RemoveItem(lost);
  inventory.Save();
  inventory.AddItem(lost);
  EXPECT_THAT([&] { monkey.Play(1); },
              testing::ThrowsMessage<PlaytestFailure>(HasSubstr("the bag is not as it is saved")));
}

}  // namespace
}  // namespace mergehold
