/*
 * Runs the battle from one late update. Once the countdown is over, each pass clears away dead
 * enemies, starts a round if the field is empty, and judges the stage; while it is undecided, both
 * sides refresh their targets. A decided fight stops the spawning and shows the result after a
 * delay. The lists of enemies, field heroes and enemy goals are the shared state, and fighters
 * leave the first two through one helper that also clears them from their opponents' targets.
 */
#include "battle/flow/game_play_controller.h"

#include "battle/board/board_hooks.h"
#include "battle/board/roll_slot.h"
#include "battle/characters/enemy.h"
#include "battle/characters/targeting.h"
#include "battle/flow/battle_result_properties.h"
#include "battle/pools/hero_pool.h"
#include "framework/ui/ui_frame.h"
#include "game/player/player_tutorial.h"

namespace mergehold {
namespace {

constexpr float kDefeatDamage = 9999;

/// Takes a fighter off its own side's list and out of the other side's targets.
template <class T, class Opponents>
void Withdraw(T& fighter, std::vector<Handle<T>>& side, const Opponents& opponents) {
  fighter.targets.clear();
  // Opponents hold their own handles to the fighter, so taking it off its side's list alone would
  // leave them aiming at it.
  for (const auto& opponent : opponents) std::erase(opponent->targets, Handle<Character>(&fighter));
  std::erase(side, Handle<T>(&fighter));
}

}  // namespace

void GamePlayController::Describe(Fields<GamePlayController>& fields) {
  fields.Required("processController", &GamePlayController::processController);
  fields.Required("enemyContainer", &GamePlayController::enemyContainer);
  fields.Required("allyContainer", &GamePlayController::allyContainer);
  fields.Required("allyAnchor", &GamePlayController::allyAnchor);
  fields.Required("targetList", &GamePlayController::targetList);
  fields.Optional("isTesting", &GamePlayController::isTesting);
}

void GamePlayController::OnCreate() {
  ClaimInstance();
  for (RollSlot* slot : allyAnchor->GetAllInChildren<RollSlot>()) allySlots.emplace_back(slot);
  // Until the tutorial is past the merge step, the process is not set up from here.
  if (DataPlayer::GetModule<PlayerTutorial>().GetStep() > BoardHooks::kMergeStep)
    processController->InitData();
}

void GamePlayController::OnLateUpdate() { isTesting ? UpdateTargets() : SetupFight(); }

void GamePlayController::SetupFight() {
  if (!isStartGame || fightFinish) return;
  if (!IsGameOver()) return UpdateTargets();
  // Set at once, so that later frames return at the top and the result is scheduled a single time.
  fightFinish = true;
  processController->StopSpawnEnemy();
  CallAfter(kResultDelay, [this] { ShowBattleResult(); });
}

void GamePlayController::UpdateTargets() {
  // In a judged fight IsGameOver has just done this, but testing mode comes here without it.
  ClearDeadEnemies();
  for (const Handle<Enemy>& enemy : enemyList) CharacterExtension::UpdateManyAllyTarget(*enemy, targetList);
  for (const Handle<Ally>& hero : towerList) {
    if (!hero->IsDie()) hero->UpdateManyEnemyTarget(enemyList);
  }
}

void GamePlayController::ClearDeadEnemies() {
  // Backwards, because an enemy's death takes it off the list.
  for (size_t i = enemyList.size(); i-- > 0;) {
    if (enemyList[i]->IsDie()) enemyList[i]->Die();
  }
}

bool GamePlayController::IsGameOver() {
  // Dead enemies must go first, or a field of corpses would not count as empty below.
  ClearDeadEnemies();
  if (enemyList.empty()) {
    if (processController->IsLastRound()) {
      Win();
      return true;
    }
    // The list can be empty while a spawn is under way; the flag keeps a second one from starting
    // on top of it.
    if (!isSpawning) processController->SpawnEnemy();
  }
  if (!IsAllTargetDie()) return false;
  Lose();
  return true;
}

void GamePlayController::Win() {
  for (const Handle<Ally>& hero : towerList) hero->targets.clear();
  isWin = true;
}

void GamePlayController::Lose() {
  for (const Handle<Ally>& hero : towerList) {
    hero->targets.clear();
    hero->TakeDame(kDefeatDamage);
    // The hero goes back to its pool here, so its targets are cleared beforehand.
    HeroPoolExtension::ReturnPool(hero.Get(), true);
  }
  isWin = false;
}

bool GamePlayController::IsAllTargetDie() const {
  // True for an empty list as well: a battle without any targets counts as lost unless it is won
  // first.
  return std::ranges::all_of(targetList, [](const Handle<Ally>& target) { return target->IsDie(); });
}

void GamePlayController::ShowBattleResult() {
  UIFrame::Instance()->ShowPanel(PanelIds::BattleResultCampaign,
                                 BattleResultProperties(isWin, &StageToFight()));
}

void GamePlayController::AddAlly(Ally& ally) {
  // The check keeps a hero from being listed twice and refreshed twice in a pass.
  if (!ContainAlly(ally)) towerList.emplace_back(&ally);
}

void GamePlayController::RemoveAlly(Ally& ally) {
  // For a hero that is not on the field nothing changes, not even its own targets.
  if (ContainAlly(ally)) Withdraw(ally, towerList, enemyList);
}

bool GamePlayController::ContainAlly(const Ally& ally) const {
  return std::ranges::count(towerList, &ally, &Handle<Ally>::Get) > 0;
}

void GamePlayController::RemoveEnemy(Enemy& enemy) { Withdraw(enemy, enemyList, towerList); }

RollSlot* GamePlayController::GetRollSlot() {
  for (const Handle<RollSlot>& slot : allySlots) {
    if (slot->GetAlly() && !slot->GetAlly()->IsDie()) continue;
    slot->SetAlly(nullptr);
    return slot.Get();
  }
  return nullptr;
}

void GamePlayController::UpdateSlot(const Ally& ally) {
  for (const Handle<RollSlot>& slot : allySlots) {
    if (slot->GetAlly() == &ally) return slot->SetAlly(nullptr);
  }
}

}  // namespace mergehold
