/*
 * Runs a copy of the play script among small shell scripts that echo fixed lines or their own
 * arguments, and compares the whole output, which shows the steps that ran, their order and what
 * was kept quiet.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "playtest/temporary_folder.h"
#include "support/shell.h"

namespace mergehold {
namespace {

namespace fs = std::filesystem;

/// The real script in a folder of its own, where the installing and the build are stood in for and the game
/// says what it was given.
class PlayScriptTest : public testing::Test {
 protected:
  PlayScriptTest() {
    fs::copy_file(MERGEHOLD_SOURCE_DIR "/play", root / "play");
    // The build fails once a file named build-fails exists in the directory where it runs, so a
    // test can switch the outcome between two plays.
    WriteTextFile(root / "tools/scripts/prepare.sh", R"(
game_packages=()
install_packages() { :; }
configure() { echo "-- Configuring done"; }
build() {
  echo "ninja: Entering directory '$1'"
  [[ ! -e build-fails ]] || { echo "FAILED: mergehold"; return 1; }
  echo "ninja: no work to do."
}
)");
    WriteTextFile(root / "build/bin/mergehold", "#!/bin/sh\necho \"the game with $*\"\n");
    WriteTextFile(root / "build/bin/local_services", "#!/bin/sh\necho 127.0.0.1:1\n");
    // The files are written as plain text, so the script could not run them without this; add
    // keeps their other permissions.
    for (const char* program : {"mergehold", "local_services"}) {
      fs::permissions(root / "build/bin" / program, fs::perms::owner_exec, fs::perm_options::add);
    }
  }

  // The arguments go in unquoted, so the shell splits them into words.
  ShellResult Play(std::string_view arguments) const {
    return RunShell(fmt::format("{} {} </dev/null", Quoted(root / "play"), arguments));
  }

  TemporaryFolder folder;
  const fs::path root = folder.Path();
};

TEST_F(PlayScriptTest, TheHelpComesAloneAndTheBuildSpeaksWhenItFails) {
  // The last case shows that a help option counts after other arguments too.
  for (const char* help : {"--help", "-h", "--seed 3 --help"}) {
    const ShellResult result = Play(help);
    EXPECT_EQ(result.exitCode, 0) << help;
    EXPECT_EQ(result.output, fmt::format("the game with {}\n", help));
  }

  const ShellResult played = Play("--time-url http://a/ --gift-code-host a");
  EXPECT_EQ(played.output,
            "-- Configuring done\nninja: Entering directory 'build'\nninja: no work to do.\n"
            "the game with --time-url http://a/ --gift-code-host a\n");

  // Even with --help the output of a failed build is printed, and the game's line is absent
  // because it never starts.
  WriteTextFile(root / "build-fails", "");
  const ShellResult failed = Play("--help");
  EXPECT_NE(failed.exitCode, 0);
  EXPECT_EQ(failed.output, "-- Configuring done\nninja: Entering directory 'build'\nFAILED: mergehold\n");
}

}  // namespace
}  // namespace mergehold
