/*
 * Plays a stage round by round. `InitData` picks the stage and runs the HUD's countdown, whose
 * callback starts the first round; later rounds start when `SpawnEnemy` is called again. A round
 * is one coroutine that has the HUD announce it, draws its enemies in random order with pauses
 * between them, and advances `round_` at the end. `isSpawning` is set in `SpawnEnemy` and cleared
 * as that coroutine finishes.
 */
#include "battle/flow/process_controller.h"

#include <numeric>

#include "battle/characters/enemy.h"
#include "battle/flow/game_play_controller.h"
#include "battle/flow/generator.h"
#include "battle/hud/ui_game_play_controller.h"
#include "engine/core/random.h"
#include "game/config/battle_tables.h"
#include "game/config/campaign_tables.h"
#include "game/config/load_resource_controller.h"
#include "game/player/player_campaign.h"

namespace mergehold {
namespace {

constexpr float kClosingPause = 3;

/// An index, each as likely as its count is large. `total` is their sum.
size_t DrawEntry(const std::vector<int>& counts, int total) {
  int draw = Random::Range(1, total + 1);
  // With counts {2, 0, 3} and a draw of 4, 4 > 2 leaves 2, 2 > 0 leaves 2, and 2 is not above 3,
  // so entry 2 is the answer. An entry with count 0 cannot win, since the draw stays at least 1.
  size_t entry = 0;
  while (draw > counts[entry]) draw -= counts[entry++];
  return entry;
}

}  // namespace

const CampaignStageData& StageToFight() {
  const CampaignConfigCollection& campaign = *LoadResourceController::GetCampaignConfigCollection();
  const CampaignStageData* next =
      campaign.GetNextStage(DataPlayer::GetModule<PlayerCampaign>().GetLastStagePass());
  return next ? *next : campaign.dataGroups.at(campaign.dataGroups.size() - 1);
}

void GamePlayProcessController::Describe(Fields<GamePlayProcessController>& fields) {
  fields.Required("uiGamePlayController", &GamePlayProcessController::uiGamePlayController);
}

void GamePlayProcessController::InitData() {
  round_ = 1;
  levelGamePlay_ =
      &LoadResourceController::GetLevelGamePlayCollection()->GetGamePlayData(StageToFight().stage);
  countDown_.Stop();
  countDown_ = StartRoutine(uiGamePlayController->CountDown([this] { SpawnEnemy(); }));
}

void GamePlayProcessController::SpawnEnemy() {
  if (IsLastRound()) return;
  GamePlayController::instance()->isSpawning = true;
  spawnEnemy_ = StartRoutine(SpawnRound());
}

// `round_` rises once a round is finished, so with three rounds this is still false during the
// third and turns true at 4. Before `InitData` the count is 0, and `SpawnEnemy` does nothing.
bool GamePlayProcessController::IsLastRound() const { return round_ > RoundCount(); }

int GamePlayProcessController::RoundCount() const {
  return levelGamePlay_ ? static_cast<int>(levelGamePlay_->dataRounds.size()) : 0;
}

void GamePlayProcessController::OnDisable() {
  StopSpawnEnemy();
  countDown_.Stop();
}

Routine GamePlayProcessController::SpawnRound() {
  const std::vector<EnemyData>& entries = levelGamePlay_->GetDataRound(round_).enemies;
  std::vector<int> remaining;
  // A negative count becomes 0, or it would spoil the sum.
  for (const EnemyData& entry : entries) remaining.push_back(std::max(entry.count, 0));
  const int total = std::reduce(remaining.begin(), remaining.end());

  co_await uiGamePlayController->OnInit(round_);
  uiGamePlayController->SetInfo(RoundCount(), round_, total);
  for (int left = total; left > 0; --left) {
    // `left` equals the sum of `remaining` here, as `DrawEntry` requires; with a larger total it
    // could run past the last entry.
    const size_t entry = DrawEntry(remaining, left);
    --remaining[entry];
    Generator::instance()->GenerateEnemyWithId(entries[entry]);
    co_await Seconds(entries[entry].timeInterval);
  }
  co_await Seconds(kClosingPause);

  ++round_;
  uiGamePlayController->AfterInit();
  GamePlayController::instance()->isSpawning = false;
}

}  // namespace mergehold
