#include "playtest/monkey.h"

#include <algorithm>

#include "engine/assets/scenes.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/ui/input.h"
#include "engine/ui/screen_query.h"
#include "framework/ui/screen_controller.h"
#include "game/player/player_inventory.h"
#include "game/player/player_money.h"
#include "screens/popups/save_guard.h"

namespace mergehold {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;
/// Longer than the loading screen or any animation that holds input back.
constexpr float kLongestBlockSeconds = 20;
/// Pocket money, without which most of what can be bought would never be.
constexpr int64_t kAllowance = 20'000;
/// Checking the bag against its record costs about as much as a step of the game for every 400 of the
/// record's bytes. A check after a step for each of these bytes keeps the checks to a third of the game's
/// time however large the bag grows.
constexpr int64_t kRecordBytesPerStep = 128;
/// How long the last quit waits for room to save, a minute of the game.
constexpr int kStepsToWaitForRoom = 60 * Time::kStepsPerSecond;

/// Controls of one name on different screens are different controls.
std::string KeyOf(const SceneObject& control) {
  const auto* screen = control.GetInParents<AUIScreenController>();
  return fmt::format("{}/{}", screen ? screen->ScreenId : "", control.Name());
}

/// For the developer, whatever language the player has chosen.
std::string_view Describe(SaveProblem problem) {
  switch (problem) {
    case SaveProblem::None:
      return "none";
    case SaveProblem::DiskFull:
      return "the disk is full";
    case SaveProblem::FileTooLarge:
      return "the file is as large as it may be";
    case SaveProblem::NotPermitted:
      return "the file may not be written";
    case SaveProblem::DiskFault:
      break;
  }
  return "the disk fails";
}

}  // namespace

void Monkey::Play(int64_t steps) {
  const int64_t end = StepsPlayed() + steps;
  playing_ = true;
  while (StepsPlayed() < end) {
    Move();
    NoteScreens();
    CheckLog();
    CheckSaveIsTold();
    CheckWallet();
    CheckItems();
    CheckInputIsOpen();
  }
  playing_ = false;
  // Whatever is wrong with the save by the end is found, though it came after the last check.
  CheckItems(true);
}

void Monkey::Quit() {
  // The game goes on meanwhile and tries again each step, as it would while the player frees the disk.
  for (int left = kStepsToWaitForRoom;; --left) {
    CheckLog();
    const SaveProblem problem = driver_.QuitIfSaved();
    if (problem == SaveProblem::None) break;
    if (left <= 0) {
      driver_.Fail(fmt::format("the save cannot write after {} s, so a quit would lose the last changes: {}",
                               kStepsToWaitForRoom / Time::kStepsPerSecond, Describe(problem)));
    }
    driver_.Step();
  }
  // The game is gone, and with it the screen that a failure shows.
  if (const std::vector<std::string> errors = log_.Take(LogLevel::Error); !errors.empty()) {
    throw PlaytestFailure("an error was logged as the game quit: " + errors.front());
  }
}

int64_t Monkey::StepsPlayed() const { return stepsOfEarlierRuns_ + Time::Frame(); }

void Monkey::Move() {
  constexpr std::pair<void (Monkey::*)(), int> kPerThousand[] = {
      {&Monkey::TapControl, 560}, {&Monkey::Wait, 220}, {&Monkey::DragControl, 80},
      {&Monkey::TapAnywhere, 60}, {&Monkey::Swipe, 30}, {&Monkey::HoldDown, 15},
      {&Monkey::Type, 20},        {&Monkey::Pause, 10}, {&Monkey::WaitLong, 3},
      {&Monkey::Restart, 2}};
  int roll = Below(1000);
  for (const auto& [move, share] : kPerThousand) {
    if ((roll -= share) < 0) return (this->*move)();
  }
}

// Of a few live controls it takes the least used, which leads it into every corner.
void Monkey::TapControl() {
  const std::vector<SceneObject*> controls = ClickableObjects();
  if (controls.empty()) return Wait();
  const auto any = [&] { return controls[Below(static_cast<int>(controls.size()))]; };
  SceneObject* control =
      std::ranges::min({any(), any()}, {}, [this](auto* one) { return taps_[KeyOf(*one)]; });
  ++taps_[KeyOf(*control)];
  const Vec2 pixel = PixelOnOneOf({control});
  for (int taps = Below(5) == 0 ? 3 : 1; taps > 0; --taps) driver_.ClickAt(pixel);
}

void Monkey::TapAnywhere() {
  const PointerButton button = Below(4) == 0 ? PointerButton::Right : PointerButton::Left;
  Input& input = Input::Current();
  input.MovePointer(AnyPixel());
  input.PressPointer(button);
  input.ReleasePointer(button);
  driver_.Step();
}

void Monkey::DragControl() {
  const std::vector<SceneObject*> draggable = DraggableObjects();
  const Vec2 from = PixelOnOneOf(draggable);
  driver_.DragBetween(from, PixelOnOneOf(draggable));
}

void Monkey::Swipe() {
  Input::Current().TurnWheel(static_cast<float>(Below(7) - 3));
  const Vec2 from = AnyPixel();
  driver_.DragBetween(from, AnyPixel());
}

// Lets the game go on under a drag, and drops on what has appeared meanwhile, such as the sell bin.
void Monkey::HoldDown() {
  Input& input = Input::Current();
  input.MovePointer(PixelOnOneOf(DraggableObjects()));
  input.PressPointer();
  input.MovePointer(AnyPixel());
  driver_.Step(1 + Below(Time::kStepsPerSecond));
  input.MovePointer(PixelOnOneOf(DraggableObjects()));
  input.ReleasePointer();
  driver_.Step();
}

void Monkey::Type() {
  constexpr const char* kTexts[] = {"WELCOME",      "0",   "-99999999999", "a&b=c %00",
                                    "<color=#f00>", "{0}", "Ж語🙂"};
  driver_.Type(kTexts[Below(std::size(kTexts))]);
  Input::Current().PressKey(Below(2) == 0 ? EditKey::Enter : EditKey::Backspace);
}

void Monkey::Wait() { driver_.Step(1 + Below(Time::kStepsPerSecond / 2)); }

// Long enough for a battle to come to its end.
void Monkey::WaitLong() {
  const bool inBattle = Scenes::Current().ActiveName() == "GamePlay";
  driver_.Wait(static_cast<float>(Below(inBattle ? 150 : 10)));
}

void Monkey::Pause() {
  Runtime::Current().SetPaused(true);
  Runtime::Current().SetPaused(false);
  driver_.Step();
}

void Monkey::Restart() {
  for (int money : {MoneyType::Coin, MoneyType::Gem}) {
    if (Below(2) == 0) DataPlayer::GetModule<PlayerMoney>().AddOne(money, kAllowance);
  }
  // The next run loads the bag from the save, and would agree with an item lost there.
  if (playing_) CheckItems(true);
  // As the save's notice asks: a quit while the save cannot write loses what was done since. A restart that
  // the save does not hold waits for a later one.
  const int64_t steps = Time::Frame();
  if (driver_.QuitIfSaved() != SaveProblem::None) return Wait();
  stepsOfEarlierRuns_ += steps;
  if (std::optional<int64_t>& now = driver_.options.now) {
    *now += Below(2) == 0 ? Below(2 * kSecondsPerDay) : 0;
    // Half of the runs begin shortly before a midnight, which then falls into whatever is going on.
    if (Below(2) == 0) *now = std::max(*now, (*now / kSecondsPerDay + 1) * kSecondsPerDay - Below(90));
  }
  driver_.Start();
}

Vec2 Monkey::AnyPixel() {
  const int x = Below(static_cast<int>(driver_.windowSize.x));
  return Vec2(x, Below(static_cast<int>(driver_.windowSize.y)));
}

Vec2 Monkey::PixelOnOneOf(const std::vector<SceneObject*>& objects) {
  if (objects.empty()) return AnyPixel();
  const std::optional<Vec2> pixel = FindPointOn(*objects[Below(static_cast<int>(objects.size()))]);
  return pixel ? *pixel : AnyPixel();
}

void Monkey::NoteScreens() {
  if (!Scenes::Current().ActiveName().empty()) reached_.insert(Scenes::Current().ActiveName());
  for (const auto* screen : World::Current().SceneRoot().GetAllInChildren<AUIScreenController>()) {
    if (screen->IsEnabled()) reached_.insert(screen->ScreenId);
  }
}

void Monkey::CheckLog() {
  std::vector<std::string> errors = log_.Take(LogLevel::Error);
  // The save reports each failure once as it begins, and then the game goes on and tells the player.
  const std::string saveFile = driver_.options.saveFile.string();
  for (; saveFailuresExcused_ < driver_.SaveFailuresBegun(); ++saveFailuresExcused_) {
    const auto report = std::ranges::find_if(
        errors, [&](const std::string& error) { return error.find(saveFile) != std::string::npos; });
    if (report != errors.end()) errors.erase(report);
  }
  if (!errors.empty()) driver_.Fail("an error was logged: " + errors.front());
  log_.Take(LogLevel::Warning);
  log_.Take(LogLevel::Info);
}

void Monkey::CheckSaveIsTold() const {
  const SaveProblem problem = Prefs().Problem();
  if (problem != SaveProblem::None && !driver_.Shows(SaveProblemReason(problem)())) {
    driver_.Fail("the save cannot write, and the player is not told");
  }
}

void Monkey::CheckWallet() const {
  for (const auto& money : DataPlayer::GetModule<PlayerMoney>().GetMoneyList()) {
    if (money->number < 0)
      driver_.Fail(fmt::format("the balance of money {} is {}", money->id, money->number));
  }
}

// The save is what counts, since a crash would keep nothing else.
void Monkey::CheckItems(bool now) {
  const auto stored = Prefs().All().find(KeyUtils::INVENTORY_DATA);
  const std::string* text =
      stored == Prefs().All().end() ? nullptr : std::get_if<std::string>(&stored->second);
  const std::string_view record = text ? std::string_view(*text) : "";
  if (!now && (StepsPlayed() - checkedAtStep_) * kRecordBytesPerStep < std::ssize(record)) return;
  const auto fail = [&](std::string_view problem) {
    driver_.Fail(fmt::format("{} (the save was sound at step {})", problem, checkedAtStep_));
  };
  if (record != readRecord_) {
    // A copy, since reading sets a damaged record aside.
    readRecord_ = record;
    PlayerInventorySaveLoad saved;
    DataPlayer::ReadRecord(KeyUtils::INVENTORY_DATA,
                           [&](const DataNode& node) { saved = ReadAs<PlayerInventorySaveLoad>(node); });
    std::set<int> seen;
    const auto count = [&](const std::vector<ItemPtr>& place) {
      for (const ItemPtr& item : place) {
        if (!seen.insert(item->inventoryId).second) {
          fail(fmt::format("item {} is in two places", item->inventoryId));
        }
      }
    };
    count(saved.dataList);
    for (const PlayerEquipment& worn : saved.playerEquipments) count(worn.itemResources);
    readInBag_ = saved.dataList.size();
  }
  if (readInBag_ != DataPlayer::GetModule<PlayerInventory>().GetItemResources().size()) {
    fail("the bag is not as it is saved");
  }
  checkedAtStep_ = StepsPlayed();
}

void Monkey::CheckInputIsOpen() {
  // Only now and then, or it would never press anything while a transition is running.
  if (Below(20) == 0) {
    driver_.Until(kLongestBlockSeconds, "anything to press", [] { return !ClickableObjects().empty(); });
  }
}

}  // namespace mergehold
