// What a run is started with, and the command line that says so.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
}

namespace mergehold {

/// The folder `content` beside the folder of the running program.
std::filesystem::path DefaultContentFolder();
/// In the user's XDG data folder.
std::filesystem::path DefaultSaveFile();

/// What is left empty here comes from content/settings.json.
struct Options {
  std::filesystem::path contentFolder = DefaultContentFolder();
  /// Without one, nothing is saved.
  std::filesystem::path saveFile;
  /// Without one, every run is different.
  std::optional<uint64_t> seed;
  /// Without one, the game starts with its loading screen.
  std::string scene;
  bool developer = false;
  std::vector<std::string> timeUrls;
  /// The certificate authorities that HTTPS servers are checked against, as a PEM file.
  std::filesystem::path caBundle;
  std::string giftCodeHost;

  /// A local time stamp for the clock to take in place of the network's time.
  std::optional<int64_t> now;
  /// Asks no server for the time.
  bool offline = false;
};

/// What is wrong with a time server's address, in words that quote it; empty when it is an
/// http or https URL with a host, and a port from 1 to 65535 if it names one.
std::string TimeUrlProblem(std::string_view url);
/// Likewise for the gift-code server's HOST or HOST:PORT, where HOST may be an IPv6 address in brackets.
std::string GiftCodeHostProblem(std::string_view host);

/// What is wrong with a save file's name, in words that quote it; empty when SQLite can take it as a file.
/// Only reads the file system.
std::string SaveFileProblem(const std::filesystem::path& file);

/// `text` as one line for a terminal: a control character is written as an escape, such as \n or \x1b, and a
/// text longer than a screenful keeps its beginning and end, with what is left out counted in between.
std::string OneLine(std::string_view text);

/// Adds the game's options to those that `parser` already has, and parses. A value that is the name of an
/// option, as in `--save --help`, is taken for a missing one. The answer is the exit code when the program
/// should end at once; the help or the mistake has then been printed.
std::optional<int> ParseCommandLine(CLI::App& parser, Options& options, int argc, const char* const* argv);

}  // namespace mergehold
