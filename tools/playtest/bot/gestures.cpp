/*
 * Builds the bot's gestures from the driver's waits, clicks and drags. The presses all end in one
 * routine that waits for the control, lets it settle, clicks, and waits again; a control that
 * never becomes reachable fails the run. Money is read from the player's data, not from the
 * screen.
 */
#include "playtest/bot/gestures.h"

#include "engine/scene/scene_object.h"
#include "game/player/player_money.h"

namespace mergehold::bot {
namespace {

constexpr float kPatienceSeconds = 15;
constexpr float kTransitionSeconds = 0.5f;
constexpr int kMostSwipes = 12;

/// `way` is 1 towards the list's end and -1 towards its start. The swipe is diagonal, to move rows and
/// columns alike.
void Swipe(Driver& game, std::string_view list, float way) {
  constexpr float kShareOfWindow = 0.15f;
  const Vec2 middle = Camera::MainView().WorldToScreen(game.Find(list).WorldBounds().Centre());
  // For way 1 in a window 1000 pixels high, the pointer ends 150 pixels lower on both axes than it
  // began.
  game.DragBetween(middle, middle - Vec2(way * kShareOfWindow * game.windowSize.y));
  game.Wait(1);
}

}  // namespace

void Press(Driver& game, std::string_view name) {
  game.UntilReachable(kPatienceSeconds, name);
  game.Wait(kTransitionSeconds);
  game.Click(name);
  game.Wait(kTransitionSeconds);
}

bool PressIfShown(Driver& game, std::string_view name) {
  if (!game.CanReach(name)) return false;
  Press(game, name);
  return true;
}

void PressInList(Driver& game, std::string_view list, std::string_view name) {
  for (const float way : {1.0f, -1.0f}) {
    // Goes up to 12 swipes onward and then up to 12 back, which also finds what lay before the
    // starting position.
    for (int swipe = 0; swipe < kMostSwipes && !game.CanReach(name); ++swipe) Swipe(game, list, way);
  }
  Press(game, name);
}

void OpenTab(Driver& game, std::string_view tab) {
  // PressIfShown does not wait, so a look taken too early would pass for a tab that is already
  // open.
  game.UntilReachable(kPatienceSeconds, "home_main/lock_btn");
  PressIfShown(game, fmt::format("home_main/{}", tab));
}

int64_t Held(int money) { return DataPlayer::GetModule<PlayerMoney>().GetMoney(money).number; }

bool CanPay(const Resource& price) { return Held(price.id) >= price.number; }

}  // namespace mergehold::bot
