/*
 * Plays one battle through the driver's pointer, but reads the game's own objects to decide what
 * to do. Fight goes in from the line-up panel, then takes one turn after each thinking pause: it
 * brings the record up to date and lets a BoardPlayer make a single move. The slots are read
 * afresh each turn, because the last move may have changed them. Times are counted in frames of
 * the game, so they do not depend on how fast the machine runs.
 */
#include "playtest/bot/fight.h"

#include <algorithm>

#include "battle/board/board_hooks.h"
#include "battle/board/roll_controller.h"
#include "battle/characters/ally.h"
#include "battle/characters/enemy.h"
#include "battle/flow/game_play_controller.h"
#include "battle/hud/ui_game_play_controller.h"
#include "engine/core/time.h"
#include "game/player/player_campaign.h"
#include "game/player/player_tutorial.h"
#include "playtest/bot/gestures.h"

namespace mergehold::bot {
namespace {

/// The pause before each move, so that the bot is no quicker than a person.
constexpr float kThinkingSeconds = 0.6f;
constexpr float kLongestBattleSeconds = 900;
constexpr float kLoadingSeconds = 15;

using Slots = std::vector<Handle<RollSlot>>;

GamePlayController& Battle() { return *GamePlayController::instance(); }
const Slots& Field() { return RollController::instance()->rollSlotListInGamePlay->rollSlots; }
const Slots& Bench() { return RollController::instance()->rollSlotList->rollSlots; }

/// 0 for an empty slot.
int StarOn(const Handle<RollSlot>& slot) { return slot->GetAlly() ? slot->GetAlly()->dataInGame.STAR() : 0; }
// The row needs at least one slot, because the iterator is dereferenced unchecked. Among equals
// the first slot is taken.
const Handle<RollSlot>& Weakest(const Slots& row) { return *std::ranges::min_element(row, {}, StarOn); }
const Handle<RollSlot>& Strongest(const Slots& row) { return *std::ranges::max_element(row, {}, StarOn); }

float Now() { return static_cast<float>(Time::Frame()) * Time::kStep; }

/// Measures the longest time for which something lasted.
class Spell {
 public:
  // Sees only the moments at which it is called. If the condition last failed at 10 s and holds at
  // 14 s, the spell is 4 s; if it fails at 15 s and holds at 17 s, the new one is 2 s and the
  // answer stays 4.
  float Longest(bool lasts) {
    if (!lasts) began_ = Now();
    return longest_ = std::max(longest_, Now() - began_);
  }

 private:
  float began_ = Now();
  float longest_ = 0;
};

class BoardPlayer {
 public:
  explicit BoardPlayer(Driver& game) : game_(game) {}

  void FollowTutorial() {
    // If neither control can be reached, the turn passes and the next one looks again.
    if (StarOn(Field()[1]) > 0 && game_.CanReach(Name(Field()[0]))) {
      Drag(Field()[0], Field()[1]);
    } else if (game_.CanReach("roll_btn")) {
      Roll();
    }
  }

  /// Makes the first of these moves that is possible.
  void Move() { SwitchOnAutoMerge() || Merge() || Promote() || RollOrMakeRoom(); }

  bool CanRoll() const {
    // The price grows by one step with each roll: nothing at first, three steps after three rolls.
    // It rests on the bot's own count, so every roll has to go through Roll().
    return Held(MoneyType::SummonPoint) >= UIGamePlayController::kRollCostStep * rolls_;
  }
  int Rolls() const { return rolls_; }

 private:
  static const std::string& Name(const Handle<RollSlot>& slot) { return slot->Object().Name(); }
  void Drag(const Handle<RollSlot>& from, const Handle<RollSlot>& to) { game_.Drag(Name(from), Name(to)); }

  void Roll() {
    game_.Click("roll_btn");
    ++rolls_;
  }

  bool SwitchOnAutoMerge() {
    // The exchange sets the flag and gives its old value, so the button is looked for on the first
    // turn only, whether or not it was there.
    if (std::exchange(sawAutoMerge_, true) || DataPlayer::GetModule<PlayerCampaign>().GetAutoMerge())
      return false;
    return PressIfShown(game_, "auto_merge");
  }

  bool Merge() {
    // A copy, so that joining the two rows leaves the game's list alone. The field comes first, so
    // merges into it are preferred.
    Slots board = Field();
    board.insert(board.end(), Bench().begin(), Bench().end());
    for (const Handle<RollSlot>& into : board) {
      for (const Handle<RollSlot>& from : board) {
        if (!into->CanMerge(from.Get())) continue;
        Drag(from, into);
        return true;
      }
    }
    return false;
  }

  /// Brings the bench's best hero onto the field, in place of a gap or of a lesser one.
  bool Promote() {
    const Handle<RollSlot>&reserve = Strongest(Bench()), &place = Weakest(Field());
    // Equal stars stay where they are: 3 on the bench replaces 2 on the field, but 2 does not
    // replace 2, which would go back and forth for ever.
    if (StarOn(reserve) <= StarOn(place)) return false;
    StarOn(place) == 0 ? game_.Click("auto_fill") : Drag(reserve, place);
    return true;
  }

  bool RollOrMakeRoom() {
    if (!CanRoll()) return false;
    const Handle<RollSlot>& spare = Weakest(Bench());
    // A gap in either row allows a roll. With both full, the weakest hero of the bench is sold,
    // and the roll is left to a later turn.
    StarOn(spare) == 0 || StarOn(Weakest(Field())) == 0 ? Roll() : Sell(spare);
    return true;
  }

  /// The bin shows only during a drag, so it cannot be asked for by name beforehand.
  void Sell(const Handle<RollSlot>& slot) {
    const Vec2 bin = RollController::instance()->sellSlot->Object().WorldBounds().Centre();
    game_.DragBetween(game_.PointOn(Name(slot)), Camera::MainView().WorldToScreen(bin));
  }

  Driver& game_;
  int rolls_ = 0;
  bool sawAutoMerge_ = false;
};

bool IsEnemyInView(const Driver& game) {
  const View view = Camera::MainView();
  return std::ranges::any_of(Battle().enemyList, [&](const Handle<Enemy>& enemy) {
    // Only the window's right edge is tested, so an enemy past the left one counts as in view too.
    return view.WorldToScreen(Vec2(enemy->Position())).x < game.windowSize.x;
  });
}

}  // namespace

BattleRecord Fight(Driver& game, Effort effort) {
  Press(game, "fight_button");
  game.Until(kLoadingSeconds, "the battle", [] { return static_cast<bool>(GamePlayController::instance()); });
  const float began = Now();
  // Read again after the loop for the health that is left, so full health is noted now.
  const Ally& keep = *Battle().targetList.front();
  const float fullHealth = keep.GetHp();
  game.UntilReachable(kLoadingSeconds, "roll_btn");

  BattleRecord record;
  BoardPlayer player(game);
  Spell lull, shortage;
  for (game.Wait(kThinkingSeconds); !Battle().fightFinish; game.Wait(kThinkingSeconds)) {
    if (Now() - began > kLongestBattleSeconds) game.Fail("the battle does not end");
    record.bestStar = std::max(record.bestStar, StarOn(Strongest(Field())));
    // Before the first round the condition is false, which keeps moving the start of the spell
    // along.
    record.longestLull = lull.Longest(Battle().isStartGame && !IsEnemyInView(game));
    record.longestShortage = shortage.Longest(Battle().isStartGame && !player.CanRoll());
    // These steps are played even when the bot otherwise only watches.
    if (DataPlayer::GetModule<PlayerTutorial>().GetStep() <= BoardHooks::kMergeStep) {
      player.FollowTutorial();
    } else if (effort == Effort::Plays) {
      player.Move();
    }
  }
  record.won = Battle().isWin;
  record.seconds = Now() - began;
  // Rounded up, so that a keep that barely stands does not show 0: 3 of 1000 is 0.3 percent and
  // gives 1.
  record.keepPercent = static_cast<int>(std::ceil(100 * keep.GetHp() / fullHealth));
  record.rolls = player.Rolls();
  game.Wait(GamePlayController::kResultDelay);
  return record;
}

}  // namespace mergehold::bot
