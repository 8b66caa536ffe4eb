/*
 * Claims gift codes against a loopback server and checks what is sent, what is credited and what
 * survives a quit, a kill or a full disk. The fixture starts the game with the gift panel open,
 * and its server holds each request until the test gives it a permit. `Send` therefore leaves a
 * claim on its way, while `Claim` gives the permit first and is answered at once. The server's
 * thread and the test share the reply and the recorded forms under one mutex. The sweeps over free
 * room repeat one claim with a little more room each time and start again from copies of the save.
 */
#include <cstdlib>
#include <functional>
#include <iostream>
#include <mutex>
#include <optional>
#include <semaphore>
#include <thread>

#include <fmt/ranges.h>
#include <sys/resource.h>

#include "engine/assets/scenes.h"
#include "engine/core/time.h"
#include "engine/ui/text_input.h"
#include "game/bootstrap/game_settings.h"
#include "playtest/temporary_folder.h"
#include "scenarios/daily/menu_test.h"
#include "screens/giftcode/gift_code_client.h"
#include "screens/giftcode/gift_code_panel.h"
#include "support/file_size_limit.h"
#include "support/loopback_server.h"
#include "support/small_disk.h"

namespace mergehold {
namespace {

// The same reward as the first entry of `CoinsAnd`, and so what the server's default reply pays.
constexpr Reward kCoins{ResourceType::MoneyType, MoneyType::Coin, 700};

/// A list that opens with a sound entry, so that crediting part of a bad reply would show.
std::string CoinsAnd(std::string_view more = {}) {
  // The comma is added only when something follows, so `CoinsAnd()` is a sound reply with the one
  // entry.
  return fmt::format(R"({{"item":[{{"id":0,"number":700,"type":0}}{}{}]}})", more.empty() ? "" : ",", more);
}

class GiftCodeTest : public MenuTest {
 protected:
  // The server is a member and is listening before this body runs, so its port is known here.
  // Derived fixtures pass a save file, which has to be set before `Start`.
  explicit GiftCodeTest(std::filesystem::path saveFile = {}) {
    if (!saveFile.empty()) options.saveFile = std::move(saveFile);
    options.giftCodeHost = fmt::format("127.0.0.1:{}", server_.Port());
    Start();
    Tap("free_gift");
  }
  ~GiftCodeTest() override {
    Quit();
    // Lets a handler that is still waiting for its permit finish before the server is torn down.
    Release();
  }

  void Answer(int status, std::string body) {
    const std::scoped_lock lock(mutex_);
    status_ = status;
    body_ = std::move(body);
  }
  // Returns a copy, since the server's thread may add a form as soon as the lock is gone. A
  // request that still waits for its permit is not among them.
  std::vector<httplib::Params> Forms() {
    const std::scoped_lock lock(mutex_);
    return forms_;
  }
  /// Lets the server answer one request, now or when it comes.
  void Release() { released_.release(); }

  TextInput& Field() const { return Find("input_field").Require<TextInput>(); }

  /// Claims a code where room is short, and answers whether it was sent. Refused, the player is told why and
  /// the code stays in the field; sent, it is credited and kept through a quit, after which `free` gives the
  /// room back, and the save is copied as a kill right after the claim leaves it, for `CheckKills`.
  bool ClaimWhereRoomIsShort(Holdings& owned, const std::function<void()>& free) {
    // Whether the code went out is read from the server's side: one more form than before means
    // sent, whatever the screen shows.
    const size_t sent = Forms().size();
    Claim("ROOM");
    const auto refused = [&] { return Shows("The disk is nearly full") || Shows("Can't save:"); };
    Until(5, "a reward or a refusal", [&] { return Forms().size() > sent || refused(); });
    if (Forms().size() == sent) {
      Wait(1.1f);
      EXPECT_EQ(Owned(), owned);
      EXPECT_EQ(Field().GetText(), "ROOM");
      Release();
      free();
      return false;
    }
    // Updates the caller's figure, so that the next claim of a sweep is compared with everything
    // credited so far.
    owned = Plus(owned, {&kCoins, 1});
    DismissRewards({&kCoins, 1});
    // A kill loses nothing of what the game has written.
    const std::filesystem::path copy = kills_.Path() / fmt::format("{}.db", killed_.size());
    // SQLite may keep its latest commits in the `-wal` file until a checkpoint, so the database
    // alone could lack the reward. The copy is made while the game still runs, because a quit
    // could move those commits over, and it goes to a folder of its own, away from the save.
    for (const std::string ending : {"", "-wal"}) {
      const std::string file = options.saveFile.string() + ending;
      if (std::filesystem::exists(file)) std::filesystem::copy_file(file, copy.string() + ending);
    }
    killed_.emplace_back(copy, owned);
    // The quit comes before the room is given back, so the last save has to manage with what is
    // left.
    Quit();
    free();
    Start();
    EXPECT_EQ(Owned(), owned);
    Tap("free_gift");
    return true;
  }

  /// Starts on each save that `ClaimWhereRoomIsShort` copied, with room, and finds the reward there.
  void CheckKills() {
    // The exchange empties the list, so each copy is started once. `options.saveFile` stays on the
    // last copy afterwards, which is why the sweeps call this at their end.
    for (const auto& [copy, owned] : std::exchange(killed_, {})) {
      SCOPED_TRACE(copy.filename().string());
      options.saveFile = copy;
      Restart();
      EXPECT_EQ(Owned(), owned);
      // The record of a claim on its way must go with the crediting. Left behind, it would tell
      // the player at the next start that the code had been lost.
      EXPECT_FALSE(Prefs().Has(UIModuleGiftCode::kClaimKey));
    }
  }
  // Without a permit from `Release`, the request stays unanswered at the server.
  void Send(std::string code) {
    Field().SetText("");
    Click("input_field");
    Type(std::move(code));
    Click("on_click_btn");
  }
  void Claim(std::string code) {
    // The semaphore keeps the permit until the request comes, so giving it first is no race.
    Release();
    Send(std::move(code));
  }

 private:
  void Serve(const httplib::Request& request, httplib::Response& response) {
    // Waits before taking the mutex. The other way round, `Answer` and `Forms` would block the
    // test for as long as a request is held.
    released_.acquire();
    const std::scoped_lock lock(mutex_);
    forms_.push_back(request.params);
    response.status = status_;
    response.set_content(body_, "application/json");
  }

  TemporaryFolder kills_;
  std::vector<std::pair<std::filesystem::path, Holdings>> killed_;
  std::counting_semaphore<> released_{0};
  std::mutex mutex_;
  int status_ = 200;
  std::string body_ = CoinsAnd();
  std::vector<httplib::Params> forms_;
  // Declared last, so it is destroyed first, while the mutex, the semaphore and the forms that its
  // handlers use still exist.
  LoopbackServer server_{[this](httplib::Server& routes) {
    routes.Post("/giftcode/claim", std::bind_front(&GiftCodeTest::Serve, this));
  }};
};

TEST_F(GiftCodeTest, AClaimSendsTheFormAndCreditsTheSummedRewards) {
  // The two coin entries add up, 700 + 50 = 750, the entry with number 0 gives nothing, and the
  // unknown `note` is passed over.
  Answer(200, CoinsAnd(R"({"id":1001,"number":2,"type":1,"note":"hi"},{"id":0,"number":50,"type":0},
                          {"id":20010,"number":1,"type":2},{"id":20009,"number":0,"type":2})"));
  const Reward rewards[] = {{ResourceType::MoneyType, MoneyType::Coin, 750},
                            {ResourceType::ItemType, 1001, 2},
                            {ResourceType::CharacterType, 20010, 1}};
  const Holdings paid = Plus(Owned(), rewards);
  // Spaces at both ends, the wide U+3000 among them, are trimmed. The characters within have a
  // meaning in a form or in its escapes and must arrive unchanged.
  Claim(" a&b=c +%é\u3000 ");
  DismissRewards(rewards);
  EXPECT_EQ(Field().GetText(), "");

  Restart();
  EXPECT_EQ(Owned(), paid);

  Answer(404, "");
  Tap("free_gift");
  // Blanks pass the length check and are trimmed to an empty code, which is still sent.
  Claim("   ");
  Until(5, "!! ERROR: 404");
  const auto form = [](const char* user, const char* code) {
    return httplib::Params{{"game_id", "6"}, {"login_provider", "0"}, {"user_id", user}, {"code", code}};
  };
  // The user id goes up with each claim and carries on across the restart.
  EXPECT_EQ(Forms(), std::vector({form("id: 1", "a&b=c +%é"), form("id: 2", "")}));
}

TEST_F(GiftCodeTest, ABadReplyCreditsNothing) {
  // The replies built with `CoinsAnd` are sound up to their last entries, so checking and
  // crediting in one pass would pay 700 coins before the fault is met. 4294967297 is 2^32 + 1 and
  // would become 1 if cut to 32 bits.
  const std::string unsound[] = {
      "",
      "<html>",
      "[]",
      "{}",
      R"({"item":null})",
      R"({"item":{"id":0,"number":1,"type":0}})",
      std::string(5000, '['),
      CoinsAnd("null"),
      CoinsAnd(R"({"number":1,"type":0})"),
      CoinsAnd(R"({"id":0,"number":"many","type":0})"),
      CoinsAnd(R"({"id":0,"number":4294967297,"type":0})"),
      CoinsAnd(R"({"id":0,"number":-1,"type":0})"),
      CoinsAnd(R"({"id":0,"number":1,"type":3})"),
      CoinsAnd(R"({"id":-1,"number":1,"type":0})"),
      CoinsAnd(R"({"id":77,"number":1,"type":0})"),
      CoinsAnd(R"({"id":9999,"number":1,"type":1})"),
      CoinsAnd(R"({"id":10001,"number":1,"type":2})"),
      CoinsAnd(R"({"id":200001,"number":1,"type":2})"),
      CoinsAnd(R"({"id":1001,"number":2147483647,"type":1})"),
      CoinsAnd(R"({"id":1001,"number":60,"type":1},{"id":1002,"number":60,"type":1})"),
  };
  // The bodies are sound, so the status alone turns them down: 201 is refused as well as 403.
  std::vector<std::tuple<int, std::string, std::string_view>> cases = {{403, CoinsAnd(), "!! ERROR: 403"},
                                                                       {201, CoinsAnd(), "!! ERROR: 201"}};
  for (const std::string& body : unsound) cases.emplace_back(200, body, "Something wrong");

  const Holdings before = Owned();
  for (const auto& [status, body, message] : cases) {
    SCOPED_TRACE(body.substr(0, 120));
    Answer(status, body);
    Claim("CODE");
    Until(5, message);
    EXPECT_EQ(Owned(), before);
    EXPECT_EQ(Field().GetText(), "");
    Wait(1.1f);
  }
}

TEST_F(GiftCodeTest, OnlyOneToFortyUtf16UnitsAreSent) {
  // The second has 41 units, as the blank at its end is counted before trimming. The third also
  // has 41, since a character beyond U+FFFF takes two units. Further down, 39 letters and an é
  // make 40 units, though 41 bytes in UTF-8, and are sent.
  const std::pair<std::string, std::string_view> refused[] = {
      {"", "Error Syntax."},
      {std::string(40, 'x') + " ", "Too short or too long."},
      {std::string(39, 'x') + "\U0001F381", "Too short or too long."}};
  for (const auto& [code, message] : refused) {
    Send(code);
    Expect(message);
    Wait(1.1f);
  }
  EXPECT_FALSE(Prefs().Has("id"));

  Claim(std::string(39, 'x') + "é");
  DismissRewards({&kCoins, 1});
}

TEST_F(GiftCodeTest, AReplyIsCreditedOnceWhenThePanelAndItsSceneAreGone) {
  const Holdings paid = Plus(Owned(), {&kCoins, 1});
  const Handle<TextInput> field = &Field();
  Send("LATE");
  Scenes::Current().Load("UIScene");
  Step(2);
  // Shows that the scene took the panel's field with it before the reply is let through. Otherwise
  // the test would prove nothing about a panel that is gone.
  ASSERT_FALSE(field);

  Release();
  DismissRewards({&kCoins, 1});
  Restart();
  EXPECT_EQ(Owned(), paid);
}

TEST_F(GiftCodeTest, AQuitWaitsForTheReplyOnItsWayAndCreditsIt) {
  const Holdings paid = Plus(Owned(), {&kCoins, 1});
  Send("LATE");
  Wait(0.5f);
  // The restart below blocks this thread while its quit waits for the reply, so the permit has to
  // come from another one.
  const std::jthread late([this] {
    std::this_thread::sleep_for(std::chrono::seconds(2));
    Release();
  });
  Restart();
  EXPECT_EQ(Forms().size(), 1u);
  EXPECT_EQ(Owned(), paid);
  EXPECT_FALSE(Prefs().Has(UIModuleGiftCode::kClaimKey));
}

TEST_F(GiftCodeTest, AClaimThatTheGameEndedBeforeItsReplyIsToldAtTheNextStartUntilClosed) {
  // As the last release left it: one code, with room for its reward after it.
  std::string padded = "OLDCODE";
  padded.resize(256 * 1024, ' ');
  // The record comes in two shapes, a single string with padding and a list of codes, and both
  // must be readable.
  const std::pair<std::string, std::string> records[] = {
      {ToJson(padded), "OLDCODE"}, {ToJson(std::vector<std::string>{"ONE", "TWO"}), "ONE, TWO"}};
  for (const auto& [record, named] : records) {
    SCOPED_TRACE(named);
    Quit();
    seededPreferences[std::string(UIModuleGiftCode::kClaimKey)] = record;
    Start();
    Until(5, fmt::format("the gift-code server answered for {}.", named));
    // The message was not closed, so the record stays and the next start tells it again. Only the
    // tap on `yes_btn` removes it.
    Restart();
    Until(5, fmt::format("answered for {}.", named));
    // A message, which asks nothing.
    EXPECT_FALSE(CanReach("no_btn"));
    EXPECT_TRUE(Shows("OK"));
    Tap("yes_btn");
    EXPECT_FALSE(Prefs().Has(UIModuleGiftCode::kClaimKey));
    Restart();
    Wait(2);
    EXPECT_FALSE(Shows("answered for"));
  }
  // The codes are only told and not sent again.
  EXPECT_TRUE(Forms().empty());
}

TEST_F(GiftCodeTest, ARecordOfClaimsThatCannotBeReadIsKeptAndTold) {
  const std::string key(UIModuleGiftCode::kClaimKey);
  // One is JSON cut off in the middle, the other a number where a string belongs. Both must end up
  // in the set-aside copy exactly as they were.
  for (const Preferences::Value& damage :
       {Preferences::Value(R"(["ONE", "TW)"), Preferences::Value(int64_t{3})}) {
    SCOPED_TRACE(testing::PrintToString(damage));
    Quit();
    seededPreferences[key] = damage;
    Start();
    Until(5, "Part of your save could not be read");
    Until(1, "Gift codes on their way to the server");
    EXPECT_FALSE(Prefs().Has(key));
    const auto part = std::ranges::find(Prefs().SetAsideParts(), key, &SetAsidePart::key);
    ASSERT_NE(part, Prefs().SetAsideParts().end());
    EXPECT_EQ(Prefs().All().at(part->copy), damage);
    Tap("set_aside_notice/close_btn");
  }
  EXPECT_TRUE(Forms().empty());
}

TEST_F(GiftCodeTest, AQuitThatWaitsForAReplySaysSoForAsLongAsItWaits) {
  Send("SLOW");
  // Only the signal of a held quit is emitted. The game itself goes on, so the loop below can step
  // it and look at the screen.
  Runtime::Current().quitHeld.Emit();
  constexpr const char* kWhy = "Waiting for the gift-code server to answer";
  Until(1, kWhy);
  int shown = 0, steps = 0;
  for (; steps < 5 * Time::kStepsPerSecond; ++steps, Step()) shown += Shows(kWhy) ? 1 : 0;
  // Allows short gaps between showings: at 60 steps a second, more than 225 of the 300 steps must
  // show the message.
  EXPECT_GT(shown, steps * 3 / 4) << "shown in " << shown << " of " << steps << " steps";
}

TEST_F(GiftCodeTest, AServerThatHangsLeavesTheGamePlayableAndTheCodeInTheField) {
  Send("SLOW");
  Tap("close_btn");
  Tap("free_gift");
  Until(60, "Server not response");
  // The panel was closed and opened again in between, so the code has to outlive the field it was
  // typed into.
  EXPECT_EQ(Field().GetText(), "SLOW");
}

/// The game with its save on the disk of `Disk`, which is skipped where the system cannot mount one. The disk
/// is there before the game starts on it, and goes after it has quit.
template <class Disk>
class GiftCodeOn : public Disk, public GiftCodeTest {
 protected:
  // `Disk` is the first base, so it is built before `GiftCodeTest` starts the game on its path and
  // destroyed after that fixture has quit. `this->` is needed because `disk` belongs to a base
  // that depends on the template's parameter.
  GiftCodeOn() : GiftCodeTest(this->disk.Path() / "save.db") {}

  void SetUp() override {
    // Skipping has to happen here, as a constructor cannot skip a test; the game has already
    // started by then.
    if (!this->disk.Reason().empty()) GTEST_SKIP() << this->disk.Reason();
  }
};

/// A disk with some megabytes, where a game that has played a while has its save and the player fills the
/// rest.
struct OnANearlyFullDisk : testing::WithParamInterface<const char*> {
  static constexpr size_t kKilobytes = 4096;
  SmallDisk disk = std::string_view(GetParam()) == "ext4" ? SmallDisk(SmallDisk::Ext4{}, kKilobytes)
                                                          : SmallDisk(kKilobytes);
};

using GiftCodeOnANearlyFullDisk = GiftCodeOn<OnANearlyFullDisk>;

/// The steps of free room that the sweep takes, in kilobytes. MERGEHOLD_ROOM_STEP sets another, such as 4.
size_t RoomStep() {
  // The value must be above 0, since the sweep adds it until it has passed 1024. A step of 52
  // gives 20 claims, from 0 to 988, and a step of 4 gives 257.
  const char* step = std::getenv("MERGEHOLD_ROOM_STEP");
  return step ? std::stoul(step) : 52;
}

TEST_P(GiftCodeOnANearlyFullDisk, ACodeIsSentOnlyWhereItsRewardIsCreditedAndKeptThroughAQuitAndAKill) {
  constexpr size_t kMostRoom = 1024;
  Holdings owned = Owned();
  std::vector<size_t> sentAt, refusedAt;
  for (size_t kilobytes = 0; kilobytes <= kMostRoom; kilobytes += RoomStep()) {
    SCOPED_TRACE(fmt::format("{} KiB left", kilobytes));
    disk.Fill(kilobytes);
    // The quit and the start after it are on the disk that is still full.
    (ClaimWhereRoomIsShort(owned, [] {}) ? sentAt : refusedAt).push_back(kilobytes);
    log.Take(LogLevel::Error);
    disk.Free();
    Wait(0.5f);
  }
  std::cout << fmt::format("[ ROOM     ] {}: refused at {} KiB left, sent at {} KiB\n", GetParam(),
                           fmt::join(refusedAt, " "), fmt::join(sentAt, " "));
  // Fatal, because `front` below needs an element.
  ASSERT_FALSE(sentAt.empty());
  // An honest player, whose game saves, claims with a few hundred kilobytes left.
  EXPECT_LE(sentAt.front(), 256u);
  CheckKills();
}

INSTANTIATE_TEST_SUITE_P(, GiftCodeOnANearlyFullDisk, testing::Values("tmpfs", "ext4"));

TEST_F(GiftCodeTest, UnderALimitOfFileSizeACodeIsSentOnlyWhereItsRewardIsCreditedAndKept) {
  const std::string wal = options.saveFile.string() + "-wal";
  const auto size = [](const std::string& file) {
    return std::filesystem::exists(file) ? std::filesystem::file_size(file) : 0;
  };
  Holdings owned = Owned();
  size_t sent = 0, refused = 0;
  constexpr uintmax_t kStep = 8 * 1024, kMostRoom = 160 * 1024;
  for (uintmax_t room = 0; room <= kMostRoom; room += kStep) {
    SCOPED_TRACE(fmt::format("{} bytes below the limit", room));
    std::optional<FileSizeLimit> limit(std::in_place,
                                       std::max(size(options.saveFile.string()), size(wal)) + room);
    // Resetting the optional destroys the limit, which lifts it before the game starts again.
    ++(ClaimWhereRoomIsShort(owned, [&] { limit.reset(); }) ? sent : refused);
    log.Take(LogLevel::Error);
    Wait(1.1f);
  }
  // Both outcomes must occur. If one were absent, the range of room would miss the point where
  // refusing turns into sending.
  EXPECT_GT(refused, 0u);
  EXPECT_GT(sent, 0u);
  Restart();
  EXPECT_EQ(Owned(), owned);
  CheckKills();
}

/// A file system that reports no size at all, as a tmpfs of size 0, which has no limit, or a ramfs.
struct OnASizelessDisk : testing::WithParamInterface<std::pair<const char*, const char*>> {
  SmallDisk disk{GetParam().first, GetParam().second};
};

using GiftCodeOnASizelessDisk = GiftCodeOn<OnASizelessDisk>;

TEST_P(GiftCodeOnASizelessDisk, ClaimsAsAnyOther) {
  // Makes sure of the premise: with a capacity of 0, a plain look at the free space would take the
  // disk for a full one.
  ASSERT_EQ(std::filesystem::space(disk.Path()).capacity, 0u);
  const Holdings before = Owned();
  Claim("ROOMY");
  DismissRewards({&kCoins, 1});
  Restart();
  EXPECT_EQ(Owned(), Plus(before, {&kCoins, 1}));
}

INSTANTIATE_TEST_SUITE_P(, GiftCodeOnASizelessDisk,
                         testing::Values(std::pair("tmpfs", "size=0"), std::pair("ramfs", "")),
                         [](const auto& info) { return std::string(info.param.first); });

TEST_F(GiftCodeTest, AHostWithoutAPortGetsTheDefaultOne) {
  // The colons within the brackets of an IPv6 address are not a port, so `[::1]` still gets the
  // default one, while `[::1]:90` keeps its own.
  const std::pair<const char*, std::string> cases[] = {
      {"gifts.example", "gifts.example:8011"}, {"[::1]", "[::1]:8011"}, {"[::1]:90", "[::1]:90"}};
  for (const auto& [host, authority] : cases) {
    GameSettings::Current().giftCodeHost = host;
    EXPECT_EQ(GiftCodeHttpClient::serverLocalUrl(), "http://" + authority + "/giftcode/claim");
  }
}

}  // namespace
}  // namespace mergehold
