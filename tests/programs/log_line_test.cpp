// What the game prints of a name that it was not given by itself.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "playtest/temporary_folder.h"
#include "support/shell.h"

namespace mergehold {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

TEST(LogLine, AFolderNamedWithControlCharactersReachesNeitherTheTerminalNorTheScreenRaw) {
  const TemporaryFolder root;
  // A title for the terminal, and a line of its own.
  const fs::path folder = root.Path() / "a\x1b]0;taken\x07\nb";
  WriteTextFile(folder / "save.db", "not a database, but more than its header is long");
  WriteTextFile(root.Path() / "script", "until 5 Your save could not be read\nscreen\n");
  const ShellResult result = RunShell(
      fmt::format("cd {} && SDL_VIDEODRIVER=dummy timeout 60 {} --save {} --now 2025-03-12T12:00:00 script "
                  "2>&1 </dev/null",
                  Quoted(root.Path()), Quoted(BuiltProgram("playtest")), Quoted(folder / "save.db")));
  ASSERT_EQ(result.exitCode, 0) << result.output;

  EXPECT_THAT(result.output, Not(HasSubstr("\x1b"))) << "the terminal was sent a command";
  EXPECT_THAT(result.output, Not(HasSubstr("\x07")));
  const std::string escaped = "a\\x1b]0;taken\\x07\\nb";
  // In the log: the warning that the save was set aside, whole on one line.
  const size_t warning = result.output.find("was set aside as ");
  ASSERT_NE(warning, std::string::npos) << result.output;
  const std::string line = result.output.substr(warning, result.output.find('\n', warning) - warning);
  EXPECT_THAT(line, HasSubstr(escaped + "/save.db.damaged"));
  // On the notice, which the screen lists.
  EXPECT_THAT(result.output, HasSubstr(escaped + "\n")) << "the notice's folder";
  EXPECT_EQ(result.output.find("\nb/"), std::string::npos) << "a name split over two lines";
}

}  // namespace
}  // namespace mergehold
