#include "app/options.h"

#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace mergehold {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxTimeUrls = 2;
constexpr int kUsageExitCode = 2;

fs::path FolderIn(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

}  // namespace

fs::path DefaultContentFolder() {
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

fs::path DefaultSaveFile() {
  const fs::path data = FolderIn("XDG_DATA_HOME");
  return (data.is_absolute() ? data : FolderIn("HOME") / ".local/share") / "mergehold/save.db";
}

std::optional<int> ParseCommandLine(CLI::App& parser, Options& options, int argc, const char* const* argv) {
  parser.add_option("--save", options.saveFile, "The save file")->type_name("FILE")->capture_default_str();
  parser.add_option("--seed", options.seed, "The seed of the random numbers")->type_name("N");
  parser.add_option("--scene", options.scene, "Start in this scene")->type_name("NAME");
  parser.add_flag("--developer", options.developer, "Show the developer controls");
  parser.add_option("--time-url", options.timeUrls, "A web server to ask for the time (up to twice)")
      ->type_name("URL")
      ->allow_extra_args(false);
  parser.add_option("--ca-bundle", options.caBundle, "Trust the certificate authorities of this PEM file")
      ->type_name("FILE");
  parser.add_option("--gift-code-host", options.giftCodeHost, "The gift-code server")
      ->type_name("HOST[:PORT]");
  try {
    parser.parse(argc, argv);
    if (options.timeUrls.size() > kMaxTimeUrls) throw CLI::ValidationError("--time-url", "at most twice");
  } catch (const CLI::Success& help) {
    return parser.exit(help);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {} (see --help)\n", parser.get_name(), error.what());
    return kUsageExitCode;
  }
  return std::nullopt;
}

}  // namespace mergehold
