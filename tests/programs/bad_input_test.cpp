#include <algorithm>

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "engine/platform/save_file.h"
#include "playtest/temporary_folder.h"
#include "support/shell.h"

namespace mergehold {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Has a copy of the programs, with a tiny content folder of their own.
class BadInputTest : public testing::Test {
 protected:
  BadInputTest() {
    fs::create_directories(root / "bin");
    fs::create_directories(content);
    fs::copy_file(BuiltProgram("../content/settings.json"), content / "settings.json");
    WriteTextFile(content / "Boot/managers.json", R"({"name": "managers"})");
    WriteTextFile(content / "Scenes/Sound.json", R"({"name": "sound"})");
    WriteTextFile(content / "Scenes/Broken.json",
                  R"({"name": "a", "children": [{"name": "b", "Camera": {"sise": 1}}]})");
  }

  ShellResult Run(std::string_view program, std::string_view arguments,
                  std::string_view environment = "SDL_VIDEODRIVER=dummy") const {
    const fs::path copy = root / "bin" / program;
    fs::copy_file(BuiltProgram(program), copy, fs::copy_options::skip_existing);
    return RunShell(
        fmt::format("cd {0} && timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                    "XDG_DATA_HOME={0} {1} {2} {3}",
                    Quoted(root), environment, Quoted(copy), arguments));
  }

  static void ExpectRefusal(const ShellResult& result, std::string_view reason) {
    EXPECT_THAT(result.exitCode, testing::AnyOf(1, 2)) << reason;
    EXPECT_THAT(result.output, HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
  }

  TemporaryFolder folder;
  const fs::path root = folder.Path(), content = root / "content";
};

TEST_F(BadInputTest, TheGameEndsWithOneClearLine) {
  const SaveFile inUse(root / "taken.db");
  sqlite3* notes = nullptr;
  ASSERT_EQ(sqlite3_open((root / "notes.db").c_str(), &notes), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(notes, "CREATE TABLE notes(text)", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(notes);
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"--colour", "--colour"},
      {"--seed many", "--seed"},
      {"--time-url a --time-url b --time-url c", "at most twice"},
      {"--scene Nowhere", "there is no scene \"Nowhere\"; the scenes are Broken, Sound"},
      {"--scene Broken", "Scenes/Broken.json: at /children[b]/Camera"},
      {"--save content/settings.json/save.db", "cannot write the save file"},
      {"--save content", "cannot write the save file"},
      {"--save taken.db", "in use by another game"},
      {"--save notes.db", "notes.db is not a save file of this game"},
      {"--ca-bundle nowhere.pem", "cannot read the certificate authorities nowhere.pem: No such file"},
      {"--ca-bundle content", "cannot read the certificate authorities content: Is a directory"},
      {"--ca-bundle content/settings.json", "content/settings.json holds no certificate in PEM form"}};
  for (const auto& [arguments, reason] : cases) ExpectRefusal(Run("mergehold", arguments), reason);

  ExpectRefusal(Run("mergehold", "--scene Sound", ""), "there is no display");
  // When SDL fails to start, the D-Bus library that it has loaded keeps a buffer.
  ExpectRefusal(Run("mergehold", "--scene Sound", "DISPLAY=:4711 ASAN_OPTIONS=detect_leaks=0"),
                "there is no display");
  fs::remove_all(content);
  ExpectRefusal(Run("mergehold", ""), "the content folder");
  EXPECT_EQ(Run("mergehold", "--help", "").exitCode, 0);
}

TEST_F(BadInputTest, PlaytestRefusesBadOptionsAndNamesAFailedLine) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"--now 2025-02-30T10:00:00 -", "2025-02-30"},
      {"--size 640 -", "WxH"},
      {"--pref coins -", "KEY=VALUE"},
      {"nowhere.txt", "cannot read the script"}};
  for (const auto& [arguments, reason] : cases) ExpectRefusal(Run("playtest", arguments), reason);

  WriteTextFile(root / "script.txt", "# a comment\nwait 1\n\nexpect Hello there\n");
  const ShellResult failed = Run("playtest", "--scene Sound --pref a=1 --pref b=x --save s.db script.txt");
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_THAT(failed.output,
              testing::AllOf(HasSubstr("line 4 (expect Hello there)"), HasSubstr("scene: Sound")));
  EXPECT_EQ(SaveFile(root / "s.db").All(), (Preferences::Values{{"a", 1}, {"b", "x"}}));
}

TEST_F(BadInputTest, TheContentCheckNamesEveryBrokenFile) {
  WriteTextFile(content / "Trees/odd.json", R"({"task": "Dance"})");
  WriteTextFile(content / "Skeletons/torn.json", "{");
  const ShellResult result = Run("check_content", "");
  EXPECT_EQ(result.exitCode, 1);
  for (const char* file : {"Scenes/Broken.json", "Trees/odd.json", "Skeletons/torn.json"}) {
    EXPECT_THAT(result.output, HasSubstr(file));
    fs::remove(content / file);
  }
  EXPECT_EQ(Run("check_content", "").exitCode, 0);
}

TEST_F(BadInputTest, TheLayerCheckNamesEachForbiddenInclude) {
  WriteTextFile(root / "src/engine/platform/fine.cpp", "#include <SDL.h>\n");
  WriteTextFile(root / "src/game/fine.cpp", "#include \"engine/core/log.h\"\n");
  const std::string check =
      Quoted(MERGEHOLD_SOURCE_DIR "/tools/scripts/check_layers") + " " + Quoted(root / "src");
  EXPECT_EQ(RunShell(check).exitCode, 0);
  for (const char* include : {"\"battle/flow/round.h\"", "\"../battle/round.h\"", "<sqlite3.h>"}) {
    WriteTextFile(root / "src/game/wrong.h", fmt::format("#include {}\n", include));
    ExpectRefusal(RunShell(check), "game/wrong.h:1");
  }
}

}  // namespace
}  // namespace mergehold
