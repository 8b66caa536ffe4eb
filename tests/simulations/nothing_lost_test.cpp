// A crash or a full disk in the middle of buying, drawing, selling and claiming.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <limits>
#include <random>
#include <thread>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/save_file.h"
#include "game/player/data_player.h"
#include "support/scenario_test.h"

namespace mergehold {
namespace {

using Clock = std::chrono::steady_clock;

/// The records that say what the player has, and what they have already been given.
using Holdings = std::vector<std::string>;

Holdings HoldingsIn(const Preferences& save) {
  using namespace KeyUtils;
  Holdings holdings;
  for (std::string_view key : {RESOURCE_DATA, INVENTORY_DATA, CHARACTER_DATA, SHOP_DATA, GACHA_DATA,
                               QUEST_DATA, DAILY_REWARD_DATA}) {
    holdings.push_back(save.GetString(key));
  }
  return holdings;
}

/// The clicks of one trade. Those that only lead there or away may be among them.
const std::vector<std::vector<const char*>> kTrades = {
    {"daily_reward", "ui_daily_reward/claim_btn", "close_rewards", "ui_daily_reward/close_btn"},
    {"daily_quest", "ui_quest/claim_btn", "close_rewards", "ui_quest/close_btn"},
    {"home_main/shop", "gacha_shop/pack_0/gacha_free_btn"},
    {"open_gacha", "ui_open_gacha/close_btn"},
    {"gacha_shop/pack_1/gacha_1_btn", "ui_open_gacha/close_btn"},
    {"gacha_hero_shop/pack_3/gacha_1_btn", "ui_open_gacha/close_btn"},
    {"raw_pack_shop/pack_0/free_btn", "close_ad", "close_rewards"},
    {"raw_pack_shop/purchase_btn", "buy_btn", "close_rewards"},
    {"home_main/inventory", "level_up_btn"},
    {"item_tab", "UIModuleInventoryItemView0", "upgrade_btn"},
    {"sell_item_btn"},
    {"UIModuleInventoryItemView0", "equip_btn"}};

class Spree : public ScenarioTest {
 protected:
  /// Plays the spree once undisturbed, and notes what the player holds between its trades.
  void SetUp() override {
    seededPreferences["TUTORIAL"] = R"({"0":5})";
    seededPreferences["RESOURCE_DATA"] =
        R"({"0":[{"type":0,"id":0,"number":900000},{"type":0,"id":1,"number":90000},{"type":0,"id":3,"number":999}]})";
    // Modules write their defaults when they are first used. A first spree gets that over with.
    Begin();
    Play();
    Restart(24 * 60 * 60);
    start_ = Prefs().All();
    startTime_ = options.now;

    Begin();
    between = {HoldingsIn(Prefs())};
    Runtime::At(Phase::Commit).Connect(&Runtime::Current(), [this] {
      if (HoldingsIn(Prefs()) != between.back()) between.push_back(HoldingsIn(Prefs()));
    });
    Play();
    Quit();
    ASSERT_EQ(between.size(), kTrades.size() + 1) << "each trade must be one step, and so one transaction";
  }

  void Begin() {
    Quit();
    for (const char* ending : {"", "-wal"}) std::filesystem::remove(options.saveFile.string() + ending);
    if (!start_.empty()) {
      seededPreferences = start_;
      options.now = startTime_;
    }
    StartIn("UIScene");
  }

  /// `makeRoom`, when given, runs when a control does not come because the game refused what a click
  /// before asked for while it could not save, as it does a purchase, or the store. The trade then begins
  /// again.
  void Play(const std::function<void()>& makeRoom = {}) {
    for (const auto& trade : kTrades) {
      for (size_t click = 0; click < trade.size(); ++click) {
        if (makeRoom && click > 0 && WasRefused(trade[click])) {
          makeRoom();
          click = 0;
        }
        UntilReachable(5, trade[click]);
        Wait(0.5f);
        Click(trade[click]);
      }
    }
  }

  /// Whether `control` stays away, as long as any control takes to come, while the game cannot save.
  bool WasRefused(const char* control) {
    constexpr float kLongEnough = 5, kStep = 0.1f;
    for (float waited = 0; waited < kLongEnough && !CanReach(control); waited += kStep) Wait(kStep);
    return !CanReach(control) && Prefs().Problem() != SaveProblem::None;
  }

  Holdings OnDisk() const { return HoldingsIn(SaveFile(options.saveFile)); }

  std::vector<Holdings> between;

 private:
  Preferences::Values start_;
  std::optional<int64_t> startTime_;
};

TEST_F(Spree, KilledAtAnyMomentLeavesEveryTradeWholeOrUndone) {
  constexpr int kKills = 500;
  Begin();
  const Clock::time_point before = Clock::now();
  Play();
  const Clock::duration length = Clock::now() - before;
  Quit();

  std::mt19937_64 random(1);
  std::set<Holdings> found;
  for (int kill = 0; kill < kKills && !HasFailure(); ++kill) {
    int begun[2];
    ASSERT_EQ(pipe(begun), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      Guarded([&] {
        Begin();
        close(begun[1]);
        Play();
      });
      _exit(0);
    }
    close(begun[1]);
    char nothing = 0;
    EXPECT_EQ(read(begun[0], &nothing, 1), 0);
    close(begun[0]);
    std::this_thread::sleep_for(Clock::duration(random() % length.count()));
    ::kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    EXPECT_THAT(between, testing::Contains(*found.insert(OnDisk()).first));
  }
  EXPECT_GT(found.size(), kTrades.size() / 2) << "the kills were not spread over the spree";
}

/// Makes SQLite's writes fail from the Nth on, until room is made.
class FullDisk {
 public:
  explicit FullDisk(int writesThatFit) {
    writesLeft_ = writesThatFit;
    refused_ = false;
    vfs_->xSetSystemCall(vfs_, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&Write));
  }
  ~FullDisk() { vfs_->xSetSystemCall(vfs_, "pwrite64", nullptr); }

  static bool HasRefused() { return refused_; }
  static void MakeRoom() { writesLeft_ = std::numeric_limits<int>::max(); }

 private:
  static ssize_t Write(int file, const void* bytes, size_t count, off64_t offset) {
    if (writesLeft_-- > 0) return pwrite64(file, bytes, count, offset);
    refused_ = true;
    errno = ENOSPC;
    return -1;
  }

  static inline int writesLeft_ = 0;
  static inline bool refused_ = false;
  sqlite3_vfs* vfs_ = sqlite3_vfs_find(nullptr);
};

TEST_F(Spree, GoesOnWhenTheNthWriteFailsAndCatchesUp) {
  int writes = 0;
  for (bool refused = true; refused && !HasFailure(); ++writes) {
    SCOPED_TRACE(fmt::format("after {} writes", writes));
    Begin();
    {
      const FullDisk disk(writes);
      // A player told that nothing saves frees room before buying, and the game then catches up at once.
      Play([this] {
        FullDisk::MakeRoom();
        Step();
        ASSERT_EQ(Prefs().Problem(), SaveProblem::None);
      });
      refused = FullDisk::HasRefused();
    }
    EXPECT_EQ(log.Has(LogLevel::Error, "disk is full"), refused);
    EXPECT_LE(log.Take(LogLevel::Error).size(), 1u);

    const auto copyOnDisk = [this] {
      const TemporaryFolder folder;
      std::filesystem::copy(options.saveFile.parent_path(), folder.Path());
      return HoldingsIn(SaveFile(folder.Path() / options.saveFile.filename()));
    };
    EXPECT_THAT(between, testing::Contains(copyOnDisk()));
    Step();
    EXPECT_EQ(copyOnDisk(), between.back());
  }
  EXPECT_GT(writes, std::ssize(kTrades));
  fmt::print("failed each of {} writes\n", writes - 1);
}

}  // namespace
}  // namespace mergehold
