// Random play of the real program, on a save that runs out of room.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "playtest/temporary_folder.h"
#include "support/shell.h"

namespace mergehold {
namespace {

using testing::HasSubstr;

TEST(RandomPlayProgram, FailsWithTheReasonWhenItsLastChangesCannotBeSaved) {
  const TemporaryFolder folder;
  // Enough for the start, and soon too little for the log.
  constexpr int kLargestFileBytes = 16 * 1024;
  const ShellResult played = RunShell(fmt::format(
      "cd {} && SDL_VIDEODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 timeout 300 prlimit --fsize={} {} --monkey "
      "20000 --save save.db 2>&1 </dev/null",
      Quoted(folder.Path()), kLargestFileBytes, Quoted(BuiltProgram("playtest"))));
  EXPECT_EQ(played.exitCode, 1) << played.output;
  EXPECT_THAT(played.output,
              HasSubstr("so a quit would lose the last changes: the file is as large as it may be"));
}

}  // namespace
}  // namespace mergehold
