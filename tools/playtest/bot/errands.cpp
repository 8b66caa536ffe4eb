/*
 * Reads the configuration tables and the player's data to find out what can be had, then presses
 * the buttons that fetch it. Calendar, quests and quest chests go through a ClaimPanel, while
 * draws and recruiting open their own tabs.
 */
#include "playtest/bot/errands.h"

#include "game/clock/time_manager.h"
#include "game/config/economy_tables.h"
#include "game/config/gacha_table.h"
#include "game/config/load_resource_controller.h"
#include "game/config/quest_tables.h"
#include "game/player/player_gacha.h"
#include "game/quests/player_daily_quest.h"
#include "playtest/bot/gestures.h"

namespace mergehold::bot {
namespace {

/// One of the world window's panels, opened only if there is something to claim in it.
class ClaimPanel {
 public:
  // The names are kept as views, so they must outlive the panel; the callers here pass literals.
  ClaimPanel(Driver& game, std::string_view opener, std::string_view list)
      : game_(game), opener_(opener), list_(list) {}

  void Claim(std::string_view button) {
    // The exchange gives false only on the first claim, so the panel is opened once however many
    // claims follow.
    if (!std::exchange(isOpen_, true)) {
      OpenTab(game_, "world");
      Press(game_, opener_);
    }
    PressInList(game_, list_, button);
    Press(game_, "close_rewards");
  }

  // The index is the entry's place in its configuration table, so the list must show its cells in
  // that order.
  void ClaimCell(size_t index) { Claim(fmt::format("Cell {}/claim_btn", index)); }

  void Close() {
    // With nothing claimed the panel was never opened, and there is nothing to close.
    if (isOpen_) Press(game_, "close_btn");
  }

 private:
  Driver& game_;
  std::string_view opener_, list_;
  bool isOpen_ = false;
};

void ClaimCalendar(Driver& game) {
  ClaimPanel panel(game, "daily_reward", "day_list");
  const std::vector<DailyRewardData>& days = LoadResourceController::GetDailyReward()->dataGroups;
  for (size_t i = 0; i < days.size(); ++i) {
    if (days[i].IsReceivable()) panel.ClaimCell(i);
  }
  panel.Close();
}

void ClaimQuests(Driver& game) {
  ClaimPanel panel(game, "daily_quest", "quest_list");
  const std::vector<DailyQuestData>& quests = LoadResourceController::GetDailyQuestCollection()->dataGroups;
  // Quests come before the chests, whose check reads the points held at that moment and so counts
  // those that these claims have just brought.
  for (size_t i = 0; i < quests.size(); ++i) {
    if (quests[i].GetProgress()->state == QuestState::Done) panel.ClaimCell(i);
  }
  for (const ChestDailyQuestData& chest :
       LoadResourceController::GetChestDailyQuestCollection()->dataGroups) {
    const bool opened = DataPlayer::GetModule<PlayerDailyQuest>().IsReceivedChest(chest.id);
    if (!opened && Held(MoneyType::DailyQuestPoint) >= chest.requiredPoint)
      panel.Claim(fmt::format("chest_{}/claim_chest", chest.id));
  }
  panel.Close();
}

// An index into the packs and also the number in the shop's button names, so the table needs at
// least two rows.
constexpr size_t kTenItemsRow = 1;

bool HasFreeDraw(const GachaData& pack) {
  const int64_t now = TimeManager::Ins()->GetCurrentTime();
  // A range time of exactly 0 already counts as free.
  return pack.isGacha1 &&
         DataPlayer::GetModule<PlayerGacha>().GetRangeTime(pack.id, pack.timeConfig, now) >= 0;
}

void Draw(Driver& game, size_t row, std::string_view button) {
  OpenTab(game, "shop");
  // Row 1 with "gacha_1_btn" presses "pack_1/gacha_1_btn".
  PressInList(game, "shelves", fmt::format("pack_{}/{}", row, button));
  Press(game, "ui_open_gacha/close_btn");
}

}  // namespace

void ClaimDailies(Driver& game) {
  ClaimCalendar(game);
  ClaimQuests(game);
}

void OpenChests(Driver& game) {
  const std::vector<GachaData>& packs = LoadResourceController::GetGachaConfigCollection()->dataGroups;
  // Free draws come first. The loop after this one asks again before each purchase whether the
  // price can be paid, and so stops once the means run short.
  for (size_t row = 0; row < packs.size(); ++row) {
    if (HasFreeDraw(packs[row])) Draw(game, row, "gacha_free_btn");
  }
  while (CanPay(packs[kTenItemsRow].consumeGacha.GetResource())) Draw(game, kTenItemsRow, "gacha_1_btn");
}

void Recruit(Driver& game) {
  OpenTab(game, "recruit");
  // The second button is looked for only if the first was not shown. An ended research is dealt
  // with here, before the search for the next hero.
  PressIfShown(game, "success_btn") || PressIfShown(game, "fail_btn");
  PressIfShown(game, "find_btn");
  // Without the coins, a passing note appears in place of the question.
  if (PressIfShown(game, "research_btn")) PressIfShown(game, "yes_btn");
}

}  // namespace mergehold::bot
