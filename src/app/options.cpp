#include "app/options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <limits>

#include <CLI/CLI.hpp>
#include <arpa/inet.h>
#include <fmt/core.h>

#include "engine/core/utf8.h"
#include "engine/platform/file_system.h"
#include "engine/platform/save_file.h"

namespace mergehold {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxTimeUrls = 2;
constexpr int kUsageExitCode = 2;
constexpr unsigned kMaxPort = 65535;

fs::path FolderIn(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

bool IsWholeNumber(std::string_view text, auto& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

/// A name, an IPv4 address, or an IPv6 address in brackets. Bytes past ASCII are let through for a name in
/// another script, which the resolver encodes.
bool IsHost(std::string_view host) {
  if (host.starts_with('[')) {
    if (!host.ends_with(']')) return false;
    const std::string address(host.substr(1, host.size() - 2));
    in6_addr ignored;
    return inet_pton(AF_INET6, address.c_str(), &ignored) == 1;
  }
  // A name may end with the dot of the root: "example.org.".
  if (host.ends_with('.')) host.remove_suffix(1);
  const auto isNameByte = [](unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '_' || c >= 0x80;
  };
  for (size_t start = 0; start <= host.size();) {
    const size_t end = std::min(host.find('.', start), host.size());
    const std::string_view label = host.substr(start, end - start);
    if (label.empty() || !std::ranges::all_of(label, isNameByte)) return false;
    start = end + 1;
  }
  return true;
}

/// What is wrong with "HOST" or "HOST:PORT", in words that follow the text itself; empty when nothing is.
std::string HostProblem(std::string_view authority) {
  const size_t bracket = authority.starts_with('[') ? authority.find(']') : 0;
  if (bracket == authority.npos) return "has an unclosed [";
  const size_t colon = authority.find(':', bracket);
  if (!IsHost(authority.substr(0, colon))) return "names no host";
  if (colon == authority.npos) return {};
  const std::string_view port = authority.substr(colon + 1);
  if (port.empty()) return "has no port after its colon";
  unsigned number = 0;
  if (!IsWholeNumber(port, number) || number < 1 || number > kMaxPort) {
    return fmt::format("has a port \"{}\" that is no number from 1 to {}", port, kMaxPort);
  }
  return {};
}

/// A check that lets CLI11 name the option in front of the problem.
template <class Problem>
CLI::Validator Check(Problem problem, std::string name) {
  return CLI::Validator([problem](const std::string& text) { return problem(text); }, "", std::move(name));
}

/// CLI11 takes whatever follows an option for its value, so that `--save --help` would start the game with a
/// save named "--help". Such a value can still be given as `--save=--help`, or `--save ./--help`.
void RefuseOptionsAsValues(CLI::App& parser, int argc, const char* const* argv) {
  const auto optionNamed = [&parser](std::string_view word) -> CLI::Option* {
    if (word.size() < 2 || !word.starts_with('-')) return nullptr;
    return parser.get_option_no_throw(std::string(word.substr(0, word.find('='))));
  };
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string_view word = argv[i], next = argv[i + 1];
    if (word == "--") return;
    const CLI::Option* option = word.find('=') == word.npos ? optionNamed(word) : nullptr;
    if (option && option->get_items_expected_max() > 0 && optionNamed(next)) {
      throw CLI::ValidationError(std::string(word),
                                 fmt::format("its value is missing, since {} is an option", next));
    }
  }
}

/// SQLite takes a full path of up to 512 bytes, with room for the 8 that name its journal beside the file.
constexpr size_t kLongestSavePath = 504;

/// A value may be as long as the command line allows. A longer line keeps its beginning, which names the
/// option, and its end, which gives the reason.
constexpr size_t kLongestLine = 1000, kLineHead = 600, kLineTail = 300;

std::string EmptyFileProblem(std::string_view file) { return file.empty() ? "the file name is empty" : ""; }
std::string SaveFileNameProblem(std::string_view file) { return SaveFileProblem(file); }
std::string EmptySceneProblem(std::string_view scene) {
  return scene.empty() ? "the scene name is empty" : "";
}

/// In decimal. CLI11 would wrap "-5" round, take a number past the largest as the largest, and "010" as
/// octal.
std::optional<uint64_t> ReadSeed(std::string_view text) {
  uint64_t seed = 0;
  return IsWholeNumber(text, seed) ? std::optional(seed) : std::nullopt;
}

std::string SeedProblem(std::string_view text) {
  if (ReadSeed(text)) return {};
  return fmt::format("\"{}\" is no whole number from 0 to {}", text, std::numeric_limits<uint64_t>::max());
}

}  // namespace

fs::path DefaultContentFolder() {
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

fs::path DefaultSaveFile() {
  const fs::path data = FolderIn("XDG_DATA_HOME");
  return (data.is_absolute() ? data : FolderIn("HOME") / ".local/share") / "mergehold/save.db";
}

std::string TimeUrlProblem(std::string_view url) {
  const auto problem = [url](std::string_view why) {
    return fmt::format("\"{}\" is no http or https URL: it {}", url, why);
  };
  if (std::ranges::any_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; })) {
    return problem("holds a space or a control character");
  }
  const auto startsWith = [url](std::string_view scheme) {
    return url.size() >= scheme.size() &&
           std::ranges::equal(url.substr(0, scheme.size()), scheme,
                              [](unsigned char a, unsigned char b) { return std::tolower(a) == b; });
  };
  std::string_view rest = url;
  if (startsWith("http://")) {
    rest.remove_prefix(7);
  } else if (startsWith("https://")) {
    rest.remove_prefix(8);
  } else {
    return problem("does not begin with http:// or https://");
  }
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (const size_t at = authority.rfind('@'); at != authority.npos) authority.remove_prefix(at + 1);
  const std::string why = HostProblem(authority);
  return why.empty() ? why : problem(why);
}

std::string GiftCodeHostProblem(std::string_view host) {
  const std::string why = host.find("://") != host.npos ? "is a URL" : HostProblem(host);
  return why.empty() ? why : fmt::format("\"{}\" is not HOST or HOST:PORT: it {}", host, why);
}

std::string SaveFileProblem(const fs::path& file) {
  if (file.empty()) return "the file name is empty";
  const std::string quoted = fmt::format("\"{}\"", file.string());
  if (const fs::path name = file.filename(); name.empty() || name == "." || name == "..") {
    return quoted + " names a folder, not a file";
  }
  for (const fs::path& part : file) {
    if (part.native().size() > NAME_MAX) {
      return fmt::format("{} holds a name longer than the {} bytes that a folder can hold", quoted, NAME_MAX);
    }
  }
  // As SQLite makes it: absolute, and with each symbolic link followed.
  std::error_code unknown;
  fs::path full = fs::weakly_canonical(fs::absolute(file), unknown);
  if (unknown) full = fs::absolute(file).lexically_normal();
  if (full.native().size() > kLongestSavePath) {
    return fmt::format("{} is longer than the save can take: its full path has {} bytes, of at most {}",
                       quoted, full.native().size(), kLongestSavePath);
  }
  // Its companions are named after the file where a link leads.
  constexpr size_t kLongestName = NAME_MAX - SaveFile::kLongestCompanionEnding;
  for (const fs::path& name : {file.filename(), RealPlace(file).filename()}) {
    if (name.native().size() > kLongestName) {
      return fmt::format("{} is longer than the save can take: its name has {} bytes, of at most {}", quoted,
                         name.native().size(), kLongestName);
    }
  }
  return {};
}

std::string OneLine(std::string_view text) {
  std::vector<std::string> pieces;
  size_t bytes = 0;
  ForEachShownCharacter(text, [&](std::string_view piece) {
    bytes += piece.size();
    pieces.emplace_back(piece);
  });
  std::string line;
  if (bytes <= kLongestLine) {
    for (const std::string& piece : pieces) line += piece;
    return line;
  }
  size_t head = 0, tail = pieces.size();
  for (size_t taken = 0; taken + pieces[head].size() <= kLineHead; ++head) taken += pieces[head].size();
  for (size_t taken = 0; taken + pieces[tail - 1].size() <= kLineTail; --tail)
    taken += pieces[tail - 1].size();
  size_t leftOut = 0;
  for (size_t i = head; i < tail; ++i) leftOut += pieces[i].size();
  for (size_t i = 0; i < head; ++i) line += pieces[i];
  line += fmt::format(" [{} bytes left out] ", leftOut);
  for (size_t i = tail; i < pieces.size(); ++i) line += pieces[i];
  return line;
}

std::optional<int> ParseCommandLine(CLI::App& parser, Options& options, int argc, const char* const* argv) {
  parser.add_option("--save", options.saveFile, "The save file")
      ->type_name("FILE")
      ->capture_default_str()
      ->check(Check(SaveFileNameProblem, "FILE"));
  parser
      .add_option_function<std::string>(
          "--seed", [&options](const std::string& text) { options.seed = ReadSeed(text); },
          "The seed of the random numbers")
      ->type_name("N")
      ->check(Check(SeedProblem, "N"));
  parser.add_option("--scene", options.scene, "Start in this scene")
      ->type_name("NAME")
      ->check(Check(EmptySceneProblem, "NAME"));
  parser.add_flag("--developer", options.developer, "Show the developer controls");
  parser.add_option("--time-url", options.timeUrls, "A web server to ask for the time (up to twice)")
      ->type_name("URL")
      ->allow_extra_args(false)
      ->check(Check(TimeUrlProblem, "URL"));
  parser.add_option("--ca-bundle", options.caBundle, "Trust the certificate authorities of this PEM file")
      ->type_name("FILE")
      ->check(Check(EmptyFileProblem, "FILE"));
  parser.add_option("--gift-code-host", options.giftCodeHost, "The gift-code server")
      ->type_name("HOST[:PORT]")
      ->check(Check(GiftCodeHostProblem, "HOST[:PORT]"));
  try {
    RefuseOptionsAsValues(parser, argc, argv);
    parser.parse(argc, argv);
    if (options.timeUrls.size() > kMaxTimeUrls) throw CLI::ValidationError("--time-url", "at most twice");
  } catch (const CLI::Success& help) {
    return parser.exit(help);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {} (see --help)\n", parser.get_name(), OneLine(error.what()));
    return kUsageExitCode;
  }
  return std::nullopt;
}

}  // namespace mergehold
