#include <gmock/gmock.h>

#include "engine/platform/save_file.h"
#include "framework/csv/csv_reader.h"
#include "game/config/battle_tables.h"
#include "game/config/load_resource_controller.h"
#include "game/config/stat_tables.h"
#include "game/player/player_money.h"
#include "playtest/monkey.h"
#include "scenarios/robustness/mutator.h"
#include "screens/giftcode/gift_code_reward.h"
#include "support/scenario_test.h"
#include "support/shell.h"

namespace mergehold {
namespace {

namespace fs = std::filesystem;
using Damage = ScenarioTest;

/// The file and its log, by the ending of their names.
using SaveBytes = std::map<std::string, std::string>;

SaveBytes ReadSave(const fs::path& file) {
  SaveBytes bytes;
  for (const char* ending : {"", "-wal", ".damaged", ".damaged-wal"}) {
    if (fs::exists(file.string() + ending)) bytes[ending] = ReadTextFile(file.string() + ending);
  }
  return bytes;
}

void WriteSave(const fs::path& file, const SaveBytes& bytes) {
  for (const char* ending : {"", "-wal", ".damaged", ".damaged-wal"}) fs::remove(file.string() + ending);
  for (const auto& [ending, content] : bytes) WriteTextFile(file.string() + ending, content);
}

uint32_t BigEndian(const std::string& bytes, size_t at, size_t length) {
  uint32_t value = 0;
  for (size_t byte = at; byte < at + length; ++byte) value = value << 8 | static_cast<uint8_t>(bytes[byte]);
  return value;
}

/// Where the pages of a database file and the frames of its log begin.
struct Layout {
  Layout(const std::string& file, const std::string& log) {
    const uint32_t size = BigEndian(file, 16, 2);
    pageSize = size == 1 ? 65'536 : size;
    pages = file.size() / pageSize;
    // A log is read up to its last commit among the frames of its current salts; older frames may follow.
    for (size_t frame = 32; frame + 24 + pageSize <= log.size(); frame += 24 + pageSize) {
      if (log.compare(frame + 8, 8, log, 16, 8) != 0) break;
      if (BigEndian(log, frame + 4, 4) != 0) commitEnds.push_back(frame + 24 + pageSize);
    }
  }

  size_t HeaderOf(size_t page) const { return (page - 1) * pageSize + (page == 1 ? 100 : 0); }

  size_t pageSize = 0, pages = 0;
  std::vector<size_t> commitEnds;  ///< Where the log would end after each of its commits.
};

enum class SaveDamage { PageHeader, CellPointer, IndexKey, TableKey, LogByte, CutFile, CutLog };
constexpr const char* kSaveDamages[] = {"a page header",      "a cell pointer",    "a key in the index",
                                        "a key in the table", "a byte of the log", "a cut of the file",
                                        "a cut of the log"};

/// Reads the variable-length number that begins at `at`, and moves past it.
uint64_t Varint(const std::string& bytes, size_t& at) {
  uint64_t value = 0;
  for (int byte = 0; byte < 8; ++byte) {
    const auto bits = static_cast<uint8_t>(bytes[at++]);
    value = value << 7 | (bits & 0x7f);
    if ((bits & 0x80) == 0) return value;
  }
  return value << 8 | static_cast<uint8_t>(bytes[at++]);
}

/// Another value of the same kind, so that writing it replaces the row.
Preferences::Value Changed(const Preferences::Value& value) {
  if (const auto* number = std::get_if<int64_t>(&value)) return *number + 1;
  return std::get<std::string>(value) + " ";
}

void Apply(SaveDamage damage, const Layout& layout, SaveBytes& save, Mutator& mutator) {
  std::string& file = save.at("");
  const auto flip = [&](std::string& bytes, size_t at) {
    bytes[at] ^= static_cast<char>(1 + mutator.Below(255));
  };
  const auto anyPage = [&] { return 1 + mutator.Below(layout.pages); };
  // Tables and indexes begin with their kind: 2 and 5 for inner pages, whose headers are 12 bytes long.
  const auto headerLength = [&](size_t page) {
    const auto kind = static_cast<uint8_t>(file[layout.HeaderOf(page)]);
    return kind == 2 || kind == 5 ? 12 : 8;
  };
  switch (damage) {
    case SaveDamage::PageHeader: {
      const size_t page = anyPage();
      flip(file, layout.HeaderOf(page) + mutator.Below(headerLength(page)));
      break;
    }
    case SaveDamage::CellPointer:
      for (;;) {
        const size_t page = anyPage(), header = layout.HeaderOf(page);
        const auto kind = static_cast<uint8_t>(file[header]);
        const uint32_t cells = BigEndian(file, header + 3, 2);
        if ((kind != 2 && kind != 5 && kind != 10 && kind != 13) || cells == 0) continue;
        flip(file, header + headerLength(page) + mutator.Below(2 * cells));
        break;
      }
      break;
    case SaveDamage::IndexKey:
      // The pages still hold together, but a key no longer matches its row.
      for (;;) {
        const size_t page = anyPage(), header = layout.HeaderOf(page);
        const auto kind = static_cast<uint8_t>(file[header]);
        const uint32_t cells = BigEndian(file, header + 3, 2);
        if ((kind != 2 && kind != 10) || cells == 0) continue;
        const size_t pointer = header + headerLength(page) + 2 * mutator.Below(cells);
        // Past the child page of an inner cell. A key this short has its length in one byte.
        const size_t cell = (page - 1) * layout.pageSize + BigEndian(file, pointer, 2) + (kind == 2 ? 4 : 0);
        flip(file, cell + 1 + mutator.Below(static_cast<uint8_t>(file[cell])));
        break;
      }
      break;
    case SaveDamage::TableKey:
      // The same, from the other side. The first page holds the file's own table of contents.
      for (;;) {
        const size_t page = anyPage(), header = layout.HeaderOf(page);
        const uint32_t cells = BigEndian(file, header + 3, 2);
        if (page == 1 || static_cast<uint8_t>(file[header]) != 13 || cells == 0) continue;
        const size_t pointer = header + headerLength(page) + 2 * mutator.Below(cells);
        size_t at = (page - 1) * layout.pageSize + BigEndian(file, pointer, 2);
        Varint(file, at);  // The length of the row.
        Varint(file, at);  // Its number.
        const size_t row = at;
        const uint64_t headerSize = Varint(file, at);
        // A text of n bytes is of type 13 + 2n.
        const uint64_t keyLength = (Varint(file, at) - 13) / 2;
        flip(file, row + headerSize + mutator.Below(keyLength));
        break;
      }
      break;
    case SaveDamage::LogByte:
      flip(save.at("-wal"), mutator.Below(layout.commitEnds.back()));
      break;
    case SaveDamage::CutFile:
      file.resize(mutator.Below(file.size()));
      break;
    case SaveDamage::CutLog:
      save.at("-wal").resize(mutator.Below(layout.commitEnds.back()));
      break;
  }
}

// A damaged save must never be written into: it is either read as it was, or set aside with its bytes. A log
// cannot tell a damaged frame from one that a kill cut short, so there it may also end at an earlier commit;
// where it loses more than a kill can, the file and the log are kept as they were beside the save.
TEST_F(Damage, ToTheSaveFileLeavesItReadWholeOrSetAsideAsItWas) {
  seededPreferences[std::string(KeyUtils::TUTORIAL)] = R"({"0":5})";
  StartIn("UIScene");
  Monkey(*this, 2).Play(4'000);
  // Copied while the game holds it, the log has the commits since the last checkpoint. After the game has
  // ended, all is in the file.
  const SaveBytes held = ReadSave(options.saveFile);
  const Preferences::Values played = Prefs().All();
  Quit();
  const SaveBytes closed = ReadSave(options.saveFile);
  ASSERT_TRUE(held.contains("-wal") && !closed.contains("-wal"));
  const Layout layout(closed.at(""), held.at("-wal"));
  ASSERT_GE(layout.commitEnds.size(), 3u);
  fmt::print("{} pages of {} bytes, {} commits in the log\n", layout.pages, layout.pageSize,
             layout.commitEnds.size());

  const TemporaryFolder folder;
  const fs::path file = folder.Path() / "save.db";
  const auto read = [&](const SaveBytes& save) {
    WriteSave(file, save);
    return SaveFile(file).All();
  };
  // Quitting saves the time once more.
  const Preferences::Values wholeHeld = read(held), wholeClosed = read(closed);
  ASSERT_EQ(wholeHeld, played);
  std::set<Preferences::Values> commits = {read({{"", held.at("")}})};
  for (const size_t end : layout.commitEnds) {
    commits.insert(read({{"", held.at("")}, {"-wal", held.at("-wal").substr(0, end)}}));
  }

  enum Outcome { kWhole, kSetAside, kEarlierCommit, kKeptAtAnEarlierCommit, kNeither };
  int outcomes[std::size(kSaveDamages)][5] = {};
  Fuzz(500, [&](Mutator& mutator) {
    const auto damage = static_cast<SaveDamage>(mutator.Below(std::size(kSaveDamages)));
    const bool inLog = damage == SaveDamage::LogByte || damage == SaveDamage::CutLog;
    SaveBytes damaged = inLog ? held : closed;
    Apply(damage, layout, damaged, mutator);
    WriteSave(file, damaged);
    Preferences::Values found, written;
    {
      // Every record is written again, as a key that the index no longer finds would be stored twice.
      SaveFile save(file);
      found = save.All();
      for (const auto& [key, value] : found) save.Set(key, Changed(value));
      save.SetString("after", "damage");
      written = save.All();
    }
    const SaveBytes after = ReadSave(file);
    // Whatever was kept, the game goes on with a save that keeps its writes.
    const bool keepsWrites = SaveFile(file).All() == written;

    Outcome outcome = kNeither;
    if (after.contains(".damaged")) {
      const bool keptLog =
          inLog ? after.contains(".damaged-wal") && after.at(".damaged-wal") == damaged.at("-wal")
                : !after.contains(".damaged-wal");
      const bool keptFile = after.at(".damaged") == damaged.at("");
      if (found.empty() && keptFile && keptLog) {
        outcome = kSetAside;
        EXPECT_TRUE(log.Has(LogLevel::Warning, "set aside as " + file.string() + ".damaged"));
      } else if (inLog && keptFile && keptLog && commits.contains(found)) {
        outcome = kKeptAtAnEarlierCommit;
        EXPECT_TRUE(log.Has(LogLevel::Warning, "copied as " + file.string() + ".damaged"));
      }
    } else if (found == (inLog ? wholeHeld : wholeClosed)) {
      outcome = kWhole;
    } else if (inLog && commits.contains(found)) {
      outcome = kEarlierCommit;
    }
    if (!keepsWrites) outcome = kNeither;
    ++outcomes[static_cast<int>(damage)][outcome];
    EXPECT_NE(outcome, kNeither) << kSaveDamages[static_cast<int>(damage)];
    log.Take(LogLevel::Warning);
  });
  for (size_t damage = 0; damage < std::size(kSaveDamages); ++damage) {
    const int* counts = outcomes[damage];
    fmt::print(
        "{}: {} read whole, {} set aside, {} at an earlier commit, {} kept and at an earlier commit, {} "
        "neither\n",
        kSaveDamages[damage], counts[kWhole], counts[kSetAside], counts[kEarlierCommit],
        counts[kKeptAtAnEarlierCommit], counts[kNeither]);
  }
}

TEST_F(Damage, ToSavedRecordsNeverBreaksTheGame) {
  constexpr int kStepsOfPlay = 8'000, kMovesAfterDamage = 60;
  seededPreferences[std::string(KeyUtils::TUTORIAL)] = R"({"0":5})";
  StartIn("UIScene");
  Reward::RecieveManyRewards(std::vector<Reward>{{ResourceType::ItemType, 1002, 2},
                                                 {ResourceType::MoneyType, MoneyType::Gem, 5'000}});
  Monkey(*this, 1).Play(kStepsOfPlay);
  const Preferences::Values sound = Prefs().All();
  const std::optional<int64_t> now = options.now;

  Fuzz(20, [&](Mutator& mutator) {
    Quit();
    std::filesystem::remove(options.saveFile);
    options.now = now;
    options.scene = mutator.Below(6) == 0 ? "GamePlay" : "UIScene";
    seededPreferences = sound;
    std::string damaged;
    for (auto& [key, value] : seededPreferences) {
      auto* record = std::get_if<std::string>(&value);
      if (!record || mutator.Below(3) != 0) continue;
      *record = mutator.DamageJson(*record);
      damaged += fmt::format("{}={}\n", key, *record);
    }
    Start();
    Monkey monkey(*this, mutator.Below(1'000'000));
    for (int move = 0; move < kMovesAfterDamage; ++move) monkey.Move();
    EXPECT_THAT(log.Take(LogLevel::Error), testing::IsEmpty()) << damaged;
    log.Take(LogLevel::Info);
  });
}

TEST_F(Damage, ToAGiftCodeReplyGivesSoundRewardsOrNone) {
  StartIn("UIScene");
  const std::string sound = R"({"item":[{"id":0,"number":700,"type":0},{"id":1001,"number":2,"type":1},
                                        {"id":20001,"number":1,"type":2},{"id":0,"number":5,"type":0}]})";
  Fuzz(3'000, [&](Mutator& mutator) {
    const std::string reply = mutator.DamageJson(sound);
    int64_t pieces = 0;
    for (const Reward& reward : GiftCodeReward::Parse(reply).value_or(std::vector<Reward>())) {
      EXPECT_GT(reward.resNumber, 0) << reply;
      EXPECT_TRUE(LoadResourceController::GetIconResource(reward.resType, reward.resId)) << reply;
      if (reward.resType != ResourceType::MoneyType) pieces += reward.resNumber;
    }
    EXPECT_LE(pieces, GiftCodeReward::kMaxPieces) << reply;
    log.Take(LogLevel::Warning);
  });
}

TEST_F(Damage, ToATableIsReadOrRefusedWithTheReadersOwnError) {
  const std::string waves =
      "stage,round,count,star,level,character_id,is_boss,time_interval\n"
      "101001,1,3,1,2,10001,false,1.5\n,,\"2\",1,2.5,10002,TRUE,1\n,2,1,1,4,10005,true,2\n";
  const std::string heroes =
      "id,cool_down,stat_types,range_attack,target,rarity\n20001,8,\"0~Hp~2,3\",12,1,3\n";
  const auto read = [](auto reader) {
    try {
      reader();
    } catch (const CsvError&) {
    }
  };
  Fuzz(3'000, [&](Mutator& mutator) {
    const std::string wave = mutator.DamageText(waves), hero = mutator.DamageText(heroes);
    read([&] { CsvReader::Deserialize<LevelGamePlayData>(wave); });
    read([&] { CSVSerializer::Deserialize<LevelGamePlayData>(std::string_view(wave)); });
    read([&] { CsvReader::Deserialize<CharacterStatData>(hero); });
    read([&] {
      CsvReader::DeserializeIdValue<CharacterStatData>(
          mutator.DamageText("id,value\nrarity ,2\nstatTypes,0~1"));
    });
    log.Take(LogLevel::Info);
  });
}

}  // namespace
}  // namespace mergehold
