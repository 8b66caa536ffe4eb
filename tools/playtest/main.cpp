// Runs a script against the real game, without a window. See docs/building.md.
#include <charconv>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/platform/save_file.h"
#include "game/economy/character_resource.h"
#include "playtest/bot/campaign.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"
#include "playtest/script.h"

namespace mergehold {
namespace {

Vec2 ParseSize(const std::string& text) {
  unsigned width = 0, height = 0;
  int length = 0;
  std::sscanf(text.c_str(), "%4ux%4u%n", &width, &height, &length);
  // The length is filled in only after both numbers were read. "800x600" gives 7, its full length,
  // while "800x" leaves 0 and "800x600px" gives 7 of 9, so both are refused.
  if (length != std::ssize(text) || width == 0 || height == 0)
    throw CLI::ValidationError("--size", "expected WxH");
  return Vec2(width, height);
}

/// A value that is a whole number is stored as one.
void AddPreference(Preferences::Values& values, const std::string& setting) {
  // Splits at the first sign, so the value may hold others: "a=b=c" stores "b=c" under "a".
  const size_t equals = setting.find('=');
  if (equals == setting.npos) throw CLI::ValidationError("--pref", "expected KEY=VALUE");
  const std::string text = setting.substr(equals + 1);
  int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Both tests are needed. Reading stops without an error at the first character that is no digit,
  // so "12px" yields 12 but ends early and stays text. A number too large for 64 bits is an error
  // and stays text too.
  const bool isNumber = error == std::errc() && end == text.data() + text.size();
  values[setting.substr(0, equals)] = isNumber ? Preferences::Value(number) : text;
}

void AddDriverOptions(CLI::App& parser, Driver& driver) {
  // The handlers keep a reference to the driver and write into it during parsing, so the driver
  // has to live until the parser has run.
  const auto add = [&](const char* name, const char* form, const char* help, auto take) {
    return parser.add_option_function<std::string>(name, take, help)->type_name(form);
  };
  CLI::Option* now = add("--now", "YYYY-MM-DDTHH:MM:SS", "The local time that the clock fetches",
                         [&](const std::string& text) { driver.options.now = ParseLocalTime(text); });
  parser.add_flag("--offline", driver.options.offline, "Leave the clock unknown")->excludes(now);
  add("--size", "WxH", "The window's size in pixels",
      [&](const std::string& text) { driver.windowSize = ParseSize(text); });
  // Triggered at each occurrence, so that every --pref adds its own entry. If a key is repeated,
  // the later value replaces the earlier one.
  add("--pref", "KEY=VALUE", "Write a preference before the start (repeatable)",
      [&](const std::string& text) { AddPreference(driver.seededPreferences, text); })
      ->trigger_on_parse();
}

int PlayAtRandom(Driver& driver, int64_t steps) {
  Log::PrintFrom(LogLevel::Error);
  // Without a clock from the command line, a fixed one is set, so that the same seed meets the
  // same time of day on each run.
  if (!driver.options.now && !driver.options.offline)
    driver.options.now = ParseLocalTime("2025-03-12T12:00:00");
  Monkey monkey(driver, *driver.options.seed);
  driver.Start();
  monkey.Play(steps);
  monkey.Quit();
  for (const std::string& screen : monkey.Reached()) fmt::print("reached {}\n", screen);
  return EXIT_SUCCESS;
}

/// `play` is given the listener that prints a row, and answers whether the bot got to the end.
int LetTheBotPlay(const std::function<bool(const bot::StageListener&)>& play) {
  Log::PrintFrom(LogLevel::Error);
  // Has to exist before the bot plays, to catch what is logged on the way.
  const LogRecorder log;
  fmt::print("{}\n", bot::TableHeading());
  const bool finished =
      play([](const bot::StageRecord& record) { fmt::print("{}\n", bot::TableRow(record)); });
  // Tested after the table is printed, so the rows are there to read even if the run fails. A
  // logged error fails a run that the bot finished, and is reported ahead of giving up.
  if (!log.Messages(LogLevel::Error).empty()) throw std::runtime_error("the game logged an error");
  if (!finished) throw std::runtime_error("the bot gave up");
  return EXIT_SUCCESS;
}

int Playtest(int argc, char** argv) {
  Driver driver;
  std::string script;
  CLI::App parser("Plays Mergehold from a script. The save file is a temporary one unless it is named.",
                  "playtest");
  int64_t monkeySteps = 0;
  // Exactly one of the options in this group has to be given, so the branches below never compete.
  CLI::App* player = parser.add_option_group("Who plays")->require_option(1);
  player->add_option("script", script, "A file, or - for standard input");
  player->add_option("--monkey", monkeySteps, "Random input for this many steps of the game")
      ->type_name("STEPS")
      ->check(CLI::PositiveNumber);
  bool campaign = false, starter = false, idle = false;
  player->add_flag("--campaign", campaign, "A bot plays the campaign, and prints a row for each stage");
  player->add_flag("--starter", starter, "The bot tries each stage with a new account");
  player->add_flag("--idle", idle, "As --starter, but it makes no move in battle");
  std::optional<std::pair<int, int>> swap;
  // The range check looks at the first of the two values, the hero. Without --campaign the option
  // is refused.
  parser.add_option("--swap", swap, "From the third map on, the bot has that hero in that line-up slot")
      ->type_name("HERO SLOT")
      ->check(CLI::Range(CharacterId::kFirstHero, CharacterId::kLastHero).application_index(0))
      ->needs(player->get_option("--campaign"));
  AddDriverOptions(parser, driver);
  // A code comes back when the command line itself settles the run, and then nothing is started.
  if (const auto exitCode = ParseCommandLine(parser, driver.options, argc, argv)) return *exitCode;

  // The parser accepts only positive numbers, so 0 means that the option was not given.
  if (monkeySteps > 0) return PlayAtRandom(driver, monkeySteps);
  if (campaign) {
    const auto change = swap ? std::optional(bot::Swap{swap->first, swap->second}) : std::nullopt;
    return LetTheBotPlay([&](const auto& print) { return bot::PlayCampaign(driver, print, change); });
  }
  if (starter || idle) {
    // Trying the stages has no outcome of its own, so the answer is a plain true and only the log
    // can fail the run.
    return LetTheBotPlay([&](const auto& print) {
      bot::TryEachStage(driver, idle ? bot::Effort::Watches : bot::Effort::Plays, print);
      return true;
    });
  }

  std::ifstream file;
  if (script != "-") file.open(script);
  // For "-" no file is opened and the stream stays good, so this passes; is_open() then chooses
  // standard input. A path that cannot be read is reported before the game is booted.
  if (!file) throw std::runtime_error("cannot read the script " + script);
  driver.Start();
  RunScript(driver, file.is_open() ? file : std::cin, std::cout);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace mergehold

// The handlers also cover the call that precedes Playtest. PlaytestFailure is a std::exception
// too, so its handler has to come first, or the screen in its message would be squeezed into one
// line.
int main(int argc, char** argv) try {
  mergehold::SaveFile::LetWritesFailAtTheSizeLimit();
  return mergehold::Playtest(argc, argv);
} catch (const mergehold::PlaytestFailure& failure) {
  // Ends with the screen, line by line.
  fmt::print(stderr, "playtest: {}\n", failure.what());
  return EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "playtest: {}\n", mergehold::OneLine(error.what()));
  return EXIT_FAILURE;
}
