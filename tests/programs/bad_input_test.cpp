/*
 * Starts the built programs through a shell, in a folder of their own, and checks how they refuse
 * bad options, settings, content and saves. Run does the starting, ExpectRefusal checks the exit
 * code and the single line printed, and ExpectRefusalWritingNothing also compares the folder
 * before and after. One table of refused options serves both the game and playtest; it needs the
 * files of WriteBadBundles to exist first. The last tests turn to the scripts of playtest, the
 * content check and the layer check.
 */
#include <algorithm>
#include <fstream>
#include <functional>
#include <set>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "engine/platform/save_file.h"
#include "playtest/temporary_folder.h"
#include "support/shell.h"
#include "support/small_disk.h"
#include "support/test_certificates.h"

namespace mergehold {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// A file that is all but a bundle: a certificate's first line, then zeros up to `size` bytes.
void WriteBundle(const fs::path& file, uintmax_t size) {
  WriteTextFile(file, "-----BEGIN CERTIFICATE-----\n");
  // Growing a file fills it with zero bytes. The file must exist already, so the text is written
  // first.
  fs::resize_file(file, size);
}

/// Has a copy of the programs, with a tiny content folder of their own.
class BadInputTest : public testing::Test {
 protected:
  BadInputTest() {
    fs::create_directories(root / "bin");
    fs::create_directories(content);
    // The real settings, because a later test replaces exact strings in them.
    fs::copy_file(BuiltProgram("../content/settings.json"), content / "settings.json");
    // This call and the next ones rely on WriteTextFile to make the folders Boot and Scenes.
    WriteTextFile(content / "Boot/managers.json", R"({"name": "managers"})");
    WriteTextFile(content / "Scenes/Sound.json", R"({"name": "sound"})");
    // Valid JSON with an unknown key in a nested object, so that the refusal has to name the path
    // down to it. Tests that need a scene that loads use Sound.
    WriteTextFile(content / "Scenes/Broken.json",
                  R"({"name": "a", "children": [{"name": "b", "Camera": {"sise": 1}}]})");
  }

  // Pastes `arguments` and `environment` into the command as shell text. Callers can therefore use
  // quotes and $(...), and must quote any path themselves. `environment` stands in front of the
  // program, so it may also end with a command that starts it.
  ShellResult Run(std::string_view program, std::string_view arguments,
                  std::string_view environment = "SDL_VIDEODRIVER=dummy") const {
    const fs::path copy = root / "bin" / program;
    // A program is copied at its first use in a test and kept for later runs.
    fs::copy_file(BuiltProgram(program), copy, fs::copy_options::skip_existing);
    // Relative names in the arguments resolve below the root, and a save without a name lands
    // there too, where Listing sees it. The display variables are removed so that the result does
    // not depend on the desktop the test runs on. A script read from "-" is empty, because the
    // input is /dev/null.
    return RunShell(
        fmt::format("cd {0} && timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                    "XDG_DATA_HOME={0} {1} {2} {3} </dev/null",
                    Quoted(root), environment, Quoted(copy), arguments));
  }

  static void ExpectRefusal(const ShellResult& result, std::string_view reason) {
    // A crash ends with a code above 128 and a run stopped by the timeout with 124, so neither
    // passes for a refusal.
    EXPECT_THAT(result.exitCode, testing::AnyOf(1, 2)) << reason;
    EXPECT_THAT(result.output, HasSubstr(reason));
    // Exactly one line: a second message, a log line or a sanitizer's report fails the test even
    // if the reason is there.
    EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
    // Holds for the options of 100000 characters too, whose value must be shortened in the
    // message.
    EXPECT_LT(result.output.size(), 2000) << "printed whole";
  }

  /// The bundles of `OptionsRefused`.
  void WriteBadBundles() const {
    // An ASSERT in a helper leaves only the helper, and the calling test goes on. mkfifo fails on
    // an existing name, so call this once per test.
    ASSERT_EQ(mkfifo((root / "pipe.pem").c_str(), 0600), 0);
    // 16'777'217 bytes, one more than the largest bundle that is taken.
    WriteBundle(root / "huge.pem", (16 << 20) + 1);
    // The markers are those of a certificate, but what stands between them is none.
    const std::string torn = "-----BEGIN CERTIFICATE-----\nMIIBno+certificate\n-----END CERTIFICATE-----\n";
    WriteTextFile(root / "torn.pem", torn);
    TestAuthority().Save(root / "mixed.pem");
    // Appended behind a good certificate, so a reader that stops at the first one would not notice
    // the torn one.
    std::ofstream(root / "mixed.pem", std::ios::app) << torn;
  }

  /// Each file and folder below the root but the programs' copies, with its size and time of change.
  std::set<std::string> Listing() const {
    // Sorted, so two listings compare equal whatever order the file system returns its entries in.
    std::set<std::string> listing;
    for (auto entry = fs::recursive_directory_iterator(root); entry != fs::recursive_directory_iterator();
         ++entry) {
      // Run may copy a program between two listings, which changes both the content of bin and its
      // time. Recursion has to be switched off before the loop moves on, or the iterator would
      // still go down into it.
      if (entry->path() == root / "bin") {
        entry.disable_recursion_pending();
        continue;
      }
      // Folders and pipes have no file size to ask for, so they count as 0. The time of a folder
      // also gives away a file that was made in it and removed again.
      const bool isFile = entry->is_regular_file();
      listing.insert(fmt::format("{} {} {}", entry->path().string(), isFile ? entry->file_size() : 0,
                                 entry->last_write_time().time_since_epoch().count()));
    }
    return listing;
  }

  /// A refused start must leave no save, no save folder and no log of one behind.
  void ExpectRefusalWritingNothing(std::string_view program, std::string_view arguments,
                                   std::string_view reason,
                                   std::string_view environment = "SDL_VIDEODRIVER=dummy") const {
    // Many cases fail at the same expectation, so the trace names the program and arguments of the
    // one that did.
    SCOPED_TRACE(fmt::format("{} {}", program, arguments));
    // Taken just before the run, so the files a test prepared belong to both listings.
    const std::set<std::string> before = Listing();
    ExpectRefusal(Run(program, arguments, environment), reason);
    EXPECT_EQ(Listing(), before);
  }

  // Members are initialised in the order of their declaration: `folder` must come before `root`,
  // and `root` before `content`.
  TemporaryFolder folder;
  const fs::path root = folder.Path(), content = root / "content";
};

/// Starts that are refused, with what the one line must say.
using Refusals = std::vector<std::pair<std::string, std::string>>;

// The first string is shell text and the second a part of the line that must be printed. Arguments
// refer to files below the root, so a new case may need its file made in WriteBadBundles.
Refusals OptionsRefused() {
  // `longName` breaks the limit of 255 bytes for one name. `longFolder` stays within it, but used
  // twice it makes 508 bytes even before the root is put in front. The reason expected then is the
  // full path, although the file name of 253 bytes is also above its own limit of 237.
  const std::string longName(300, 'x'), longFolder(250, 'f');
  return {
      {"--colour", "--colour"},
      {"--seed many", "--seed"},
      {"--seed -5", "--seed: \"-5\" is no whole number from 0 to 18446744073709551615"},
      {"--seed 18446744073709551616", "\"18446744073709551616\" is no whole number"},
      {"--seed 0x10", "\"0x10\" is no whole number"},
      {"--save ''", "--save: the file name is empty"},
      {"--scene ''", "--scene: the scene name is empty"},
      {"--ca-bundle ''", "--ca-bundle: the file name is empty"},
      {"--time-url http://a/ --time-url http://b/ --time-url http://c/", "at most twice"},
      {"--time-url ftp://example.org/",
       "--time-url: \"ftp://example.org/\" is no http or https URL: it does "
       "not begin with http:// or https://"},
      {"--time-url example.org", "does not begin with http:// or https://"},
      {"--time-url 'http://exa mple.org/'", "it holds a space or a control character"},
      {"--time-url http:///", "\"http:///\" is no http or https URL: it names no host"},
      {"--time-url http://example.org:/", "it has no port after its colon"},
      {"--time-url http://example.org:0/", "it has a port \"0\" that is no number from 1 to 65535"},
      {"--time-url https://example.org:65536", "a port \"65536\" that is no number"},
      {"--time-url http://[::1/", "it has an unclosed ["},
      {"--time-url http://[example.org]/", "it names no host"},
      {"--gift-code-host ''", "--gift-code-host: \"\" is not HOST or HOST:PORT: it names no host"},
      {"--gift-code-host example.org:",
       "\"example.org:\" is not HOST or HOST:PORT: it has no port after its "
       "colon"},
      {"--gift-code-host example.org:-1", "a port \"-1\" that is no number from 1 to 65535"},
      {"--gift-code-host example.org:8011:1", "a port \"8011:1\""},
      {"--gift-code-host ::1", "it names no host"},
      {"--gift-code-host '[::1]x'", "it names no host"},
      {"--gift-code-host example..org", "it names no host"},
      {"--gift-code-host http://example.org", "\"http://example.org\" is not HOST or HOST:PORT: it is a URL"},
      {"--scene Nowhere", "there is no scene \"Nowhere\"; the scenes are Broken, Sound"},
      {"--scene Broken", "Scenes/Broken.json: at /children[b]/Camera"},
      {"--ca-bundle nowhere.pem", "cannot read the certificate authorities nowhere.pem: No such file"},
      {"--ca-bundle content", "cannot read the certificate authorities content: Is a directory"},
      {"--ca-bundle /dev/zero", "cannot read the certificate authorities /dev/zero: it is no regular file"},
      {"--ca-bundle pipe.pem", "cannot read the certificate authorities pipe.pem: it is no regular file"},
      {"--ca-bundle huge.pem", "cannot read the certificate authorities huge.pem: it is larger than 16 MiB"},
      {"--ca-bundle content/settings.json", "content/settings.json holds no certificate in PEM form"},
      {"--ca-bundle torn.pem",
       "the certificate authorities torn.pem cannot be used: a certificate in it does not parse"},
      // The TLS library would take none of its certificates.
      {"--ca-bundle mixed.pem", "mixed.pem cannot be used: a certificate in it does not parse"},
      // The save's folder would be made before the file is refused.
      {"--save saves/", "--save: \"saves/\" names a folder, not a file"},
      {"--save new/..", "\"new/..\" names a folder"},
      {fmt::format("--save new/folder/{}.db", longName), "holds a name longer than the 255 bytes"},
      // It would play, but could never be set aside: the names of its companions would not fit.
      {fmt::format("--save new/folder/{}.db", std::string(235, 'x')),
       "is longer than the save can take: its name has 238 bytes, of at most 237"},
      {fmt::format("--save new/{0}/{0}.db", longFolder),
       "is longer than the save can take: its full path has"},
      {"--save --developer", "--save: its value is missing, since --developer is an option"},
      {"--save --help", "--save: its value is missing, since --help is an option"},
      {"--scene --seed=1", "--scene: its value is missing, since --seed=1 is an option"},
      // A line of its own, with nothing that the terminal takes for a command, and not 100 kB long.
      {"--seed \"$(printf '1\\n2')\"", "--seed: \"1\\n2\" is no whole number"},
      {"--scene \"$(printf 'a\\033[2Jb\\302\\233c\\377')\"",
       "there is no scene \"a\\x1b[2Jb\\u009bc\\xff\"; the scenes are"},
      {"--scene \"$(head -c 100000 /dev/zero | tr '\\0' a)\"", "aaaa [99"},
      {"--time-url \"http://$(head -c 100000 /dev/zero | tr '\\0' a)/ x\"",
       "aaaa/ x\" is no http or https URL: it holds a space"}};
}

TEST_F(BadInputTest, TheGameEndsWithOneClearLine) {
  // Has to stay open until the end of the test: the case "in use by another game" depends on this
  // object holding the file.
  const SaveFile inUse(root / "taken.db");
  sqlite3* notes = nullptr;
  ASSERT_EQ(sqlite3_open((root / "notes.db").c_str(), &notes), SQLITE_OK);
  // Opening alone writes nothing to the file. The table makes it a real database, but one that is
  // not a save.
  EXPECT_EQ(sqlite3_exec(notes, "CREATE TABLE notes(text)", nullptr, nullptr, nullptr), SQLITE_OK);
  // Closed before the game starts, so the refusal is about what the file holds and not about a
  // lock.
  sqlite3_close(notes);
  WriteBadBundles();
  Refusals cases = OptionsRefused();
  // A pipe, and copies of /dev/null and /dev/zero where the test may make devices, so that an old build that
  // sets the save aside renames nothing of the system's.
  ASSERT_EQ(mkfifo((root / "pipe.db").c_str(), 0600), 0);
  // The cases for saves name the scene Sound, since without it the missing UIScene would be
  // refused before the save is looked at.
  cases.emplace_back("--scene Sound --save pipe.db", "pipe.db is no regular file; it is left as it is");
  for (const auto& [name, minor] : {std::pair{"null.db", 3}, {"zero.db", 5}}) {
    // The case is added only once the device exists. Otherwise the name would be free, and the
    // game could start with a new save there.
    if (mknod((root / name).c_str(), S_IFCHR | 0600, makedev(1, minor)) == 0) {
      cases.emplace_back(fmt::format("--scene Sound --save {}", name), "is no regular file");
    }
  }
  // The first path needs a folder where a file stands, and the second is itself a folder.
  cases.insert(cases.end(),
               {{"--scene Sound --save content/settings.json/save.db", "cannot write the save file"},
                {"--scene Sound --save content", "cannot write the save file"},
                {"--scene Sound --save taken.db", "in use by another game"},
                {"--scene Sound --save notes.db", "notes.db is not a save file of this game"}});
  for (const auto& [arguments, reason] : cases) ExpectRefusalWritingNothing("mergehold", arguments, reason);

  // With an empty environment not even the dummy video driver is set, and Run has removed the
  // display variables.
  ExpectRefusalWritingNothing("mergehold", "--scene Sound", "there is no display", "");
  // When SDL fails to start, the D-Bus library that it has loaded keeps a buffer.
  ExpectRefusalWritingNothing("mergehold", "--scene Sound", "there is no display",
                              "DISPLAY=:4711 ASAN_OPTIONS=detect_leaks=0");
  // The menu's scene is checked before the save and the audio device are opened, as a named one is.
  ExpectRefusalWritingNothing("mergehold", "", "there is no scene \"UIScene\"; the scenes are Broken, Sound");
  // Comes after the other refusals, since they need the content folder to get as far as their own
  // reason.
  fs::remove_all(content);
  ExpectRefusalWritingNothing("mergehold", "", "the content folder");
  // Help is given even without content and without a display.
  EXPECT_EQ(Run("mergehold", "--help", "").exitCode, 0);
}

TEST_F(BadInputTest, TheSettingsFileIsCheckedLikeTheOptions) {
  const std::string settings = ReadTextFile(content / "settings.json");
  const auto replaced = [&](std::string_view from, std::string_view to) {
    std::string text = settings;
    const size_t at = text.find(from);
    // A string that is not found leaves the text as it was, which the ASSERT_NE below turns into a
    // failure. Without that check, a change to the shipped settings would leave the cases with
    // nothing wrong in them.
    return at == text.npos ? text : text.replace(at, from.size(), to);
  };
  const std::string file = (content / "settings.json").string();
  // Both texts start from the original settings, so each holds exactly one bad value. The message
  // must begin with the file's full path, not with the name of an option.
  const std::pair<std::string, std::string> cases[] = {
      {replaced("\"https://www.cloudflare.com/\"", "\"www.cloudflare.com\""),
       file + ": \"www.cloudflare.com\" is no http or https URL"},
      {replaced("\"127.0.0.1:8011\"", "\"127.0.0.1:\""), file + ": \"127.0.0.1:\" is not HOST or HOST:PORT"}};
  for (const auto& [text, reason] : cases) {
    ASSERT_NE(text, settings);
    WriteTextFile(content / "settings.json", text);
    ExpectRefusalWritingNothing("mergehold", "--scene Sound", reason);
    // The options would not mend the file.
    ExpectRefusalWritingNothing(
        "playtest", "--scene Sound --time-url http://a/ --gift-code-host a --save s.db -", reason);
  }
}

TEST_F(BadInputTest, AContentFileIsReadOnlyWhenItIsARegularFileOfABoundedSize) {
  const fs::path settings = content / "settings.json", scene = content / "Scenes/Sound.json";
  // Read before the loop, which removes the file at the start of each round.
  const std::string original = ReadTextFile(settings);
  const auto pipe = [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); };
  // Each case pairs a function that puts something in place of the settings file with the reason
  // expected for it. The function that does nothing leaves the file missing.
  const std::pair<std::function<void()>, std::string> cases[] = {
      // Without a writer, a pipe would keep the start waiting, and /dev/zero would fill the memory.
      {[&] { pipe(settings); }, settings.string() + ": it is no regular file"},
      {[&] { fs::create_symlink("/dev/zero", settings); }, settings.string() + ": it is no regular file"},
      {[&] {
         WriteTextFile(settings, original);
         fs::resize_file(settings, (16 << 20) + 1);
       },
       settings.string() + ": it is larger than 16 MiB"},
      {[] {}, settings.string() + ": No such file or directory"},
      {[&] { fs::create_directory(settings); }, settings.string() + ": Is a directory"},
      // Every asset is read the same way.
      {[&] {
         // Good settings are needed here, or the start would be refused before it reaches the
         // scene. The scene stays a pipe afterwards, so a case added behind this one would meet it
         // too.
         WriteTextFile(settings, original);
         fs::remove(scene);
         pipe(scene);
       },
       scene.string() + ": it is no regular file"}};
  for (const auto& [make, reason] : cases) {
    // Clears whatever the last case left, be it a file, a pipe, a link or a folder. A link is
    // removed itself and not followed, so /dev/zero is not touched.
    fs::remove_all(settings);
    make();
    ExpectRefusalWritingNothing("mergehold", "--scene Sound", reason);
  }
}

TEST_F(BadInputTest, ASaveRefusedOnAFullDiskLeavesNeitherItsFileNorItsFolders) {
  SmallDisk disk(256);
  // Where the disk cannot be set up, the test is skipped with the reason and not failed.
  if (!disk.Reason().empty()) GTEST_SKIP() << disk.Reason();
  disk.Fill();
  // Compares names only, which is enough to show a file or folder left behind.
  const auto listing = [&] {
    std::set<fs::path> files;
    for (const fs::path& file : fs::recursive_directory_iterator(disk.Path())) files.insert(file);
    return files;
  };
  // The folders that a link leads to are made, and so removed, at the link's target.
  fs::create_symlink("new/folder/save.db", disk.Path() / "link.db");
  // Taken after the link is made, so the link itself has to survive the refusals.
  const std::set<fs::path> before = listing();
  // In turn: no folder to make, two folders to make, and the same two reached through the link.
  // After each refusal the disk must look as before, so the next case starts from the same state.
  for (const char* save : {"save.db", "new/folder/save.db", "link.db"}) {
    ExpectRefusal(Run("mergehold", "--scene Sound --save " + Quoted(disk.Path() / save)), "the disk is full");
    EXPECT_EQ(listing(), before) << save;
  }
}

TEST_F(BadInputTest, ASaveWhoseFolderCannotBeMadeIsRefusedWithTheSystemsReason) {
  // A home that its owner may not write, for the save in the folders that the game makes there.
  const fs::path home = root / "home";
  fs::create_directories(home);
  // Giving a folder to another user needs root's rights. Without them the test fails here.
  ASSERT_EQ(chown(home.c_str(), 65534, 65534), 0);
  // The user with id 65534 must be able to reach the programs and the content, so others may read
  // the root and pass through it.
  fs::permissions(root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
  // Even the owner gets no right to write, so making .local below it is denied.
  fs::permissions(home, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                            fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  // Permission bits do not hold root back, so setpriv starts the game as that other user. The
  // empty XDG_DATA_HOME replaces the one that Run sets, and the game turns to HOME for its save
  // folder.
  ExpectRefusalWritingNothing(
      "mergehold", "--scene Sound",
      fmt::format("its folder {} cannot be made (Permission denied)", (home / ".local").string()),
      fmt::format("SDL_VIDEODRIVER=dummy XDG_DATA_HOME= HOME={} setpriv --reuid=65534 --regid=65534 "
                  "--clear-groups",
                  Quoted(home)));

  // The same refusal for another cause: here the whole disk is mounted read-only. By now the first
  // half has been checked, even if the rest is skipped.
  SmallDisk disk("tmpfs", "ro,size=64k");
  if (!disk.Reason().empty()) GTEST_SKIP() << disk.Reason();
  // The reason names the folder `new`, the part that could not be made, and not the save itself.
  ExpectRefusal(
      Run("mergehold", "--scene Sound --save " + Quoted(disk.Path() / "new/save.db")),
      fmt::format("its folder {} cannot be made (Read-only file system)", (disk.Path() / "new").string()));
  // Asked of the disk itself, because Listing looks only below the root.
  EXPECT_TRUE(fs::is_empty(disk.Path()));
}

TEST_F(BadInputTest, PlaytestRefusesWhatTheGameRefusesAndWritesNothing) {
  // Must come before the loop: the bundle cases expect these files, and without them the reason
  // would be a missing file.
  WriteBadBundles();
  for (const auto& [arguments, reason] : OptionsRefused()) {
    // Cases that are about the save bring their own --save. The others get s.db below the root,
    // where a save written too early would show up in the listing. The "-" at the end is the
    // script.
    const bool namesSave = arguments.find("--save") != std::string::npos;
    ExpectRefusalWritingNothing("playtest", arguments + (namesSave ? " -" : " --save s.db -"), reason);
  }
  ExpectRefusalWritingNothing("playtest", "--save s.db -", "there is no scene \"UIScene\"");
  // An option that needs a value does not take the next option for it, so --offline is not read as
  // a time.
  ExpectRefusalWritingNothing("playtest", "--now --offline -", "--now: its value is missing");
}

TEST_F(BadInputTest, OptionsAtTheEdgeOfTheirFormAreTaken) {
  // A certificate, and then zeros up to the largest size.
  const fs::path bundle = root / "bundle.pem";
  TestAuthority().Save(bundle);
  // Exactly 16'777'216 bytes, the largest size taken; `huge.pem` has one byte more and is refused.
  // The zeros behind the certificate do no harm.
  fs::resize_file(bundle, 16 << 20);
  // A link to a regular file is taken like the file itself.
  fs::create_symlink(bundle, root / "link.pem");
  WriteTextFile(root / "script.txt", "wait 1\n");
  const fs::path deep = root / "deep" / std::string(250, 'd');
  // Fills the path up to exactly 504 bytes. With a root of 20 bytes, `deep` has 276 and the name
  // gets 504 - 276 - 1 = 227. The root needs at least 10 bytes, or the name would exceed its own
  // limit of 237.
  const fs::path longestSave = deep / std::string(504 - deep.native().size() - 1, 's');
  // The seeds are the two ends of the range and one with a leading zero, which must not be read as
  // octal. The time URLs point at this machine. The last save has a name of 237 bytes, one less
  // than the name refused as too long.
  const std::string cases[] = {
      "--offline --seed 18446744073709551615 --ca-bundle link.pem --gift-code-host '[::1]:65535'",
      "--offline --seed 0 --ca-bundle bundle.pem --gift-code-host localhost.",
      "--seed 09 --gift-code-host '[::ffff:127.0.0.1]' --time-url 'HTTPS://user:secret@[::1]:1/time?now#x'",
      "--gift-code-host a_b-c.example:1 --time-url http://127.0.0.1:1 --time-url http://localhost?x",
      // A value that looks like an option is taken when it is joined to its own.
      "--offline --save=--developer",
      "--offline --save " + Quoted(longestSave),
      "--offline --save " + Quoted(root / std::string(237, 'n')),
  };
  for (const std::string& arguments : cases) {
    const ShellResult result = Run("playtest", fmt::format("--scene Sound {} script.txt", arguments));
    EXPECT_EQ(result.exitCode, 0) << arguments << "\n" << result.output;
  }
}

TEST_F(BadInputTest, PlaytestRefusesBadOptionsAndNamesAFailedLine) {
  // These are refused before a script runs: a day that does not exist, a size without its height,
  // a preference without a value, and a script that is not there.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"--now 2025-02-30T10:00:00 -", "2025-02-30"},
      {"--size 640 -", "WxH"},
      {"--pref coins -", "KEY=VALUE"},
      {"nowhere.txt", "cannot read the script"}};
  for (const auto& [arguments, reason] : cases) ExpectRefusal(Run("playtest", arguments), reason);

  // Comments and blank lines count, so the failing line is number 4 although it is only the second
  // command.
  WriteTextFile(root / "script.txt", "# a comment\nwait 1\n\nexpect Hello there\n");
  const ShellResult failed = Run("playtest", "--scene Sound --pref a=1 --pref b=x --save s.db script.txt");
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_THAT(failed.output,
              testing::AllOf(HasSubstr("line 4 (expect Hello there)"), HasSubstr("scene: Sound")));
  // Nothing but the two preferences is in the save, and they are kept although the script failed.
  // `1` is stored as a number and `x` as text. The file can be opened here because playtest has
  // ended.
  EXPECT_EQ(SaveFile(root / "s.db").All(), (Preferences::Values{{"a", 1}, {"b", "x"}}));
}

TEST_F(BadInputTest, TheContentCheckNamesEveryBrokenFile) {
  // Valid JSON naming a task that does not exist, while the next file is not even JSON. The third
  // broken file is the scene from the fixture.
  WriteTextFile(content / "Trees/odd.json", R"({"task": "Dance"})");
  WriteTextFile(content / "Skeletons/torn.json", "{");
  const ShellResult result = Run("check_content", "");
  EXPECT_EQ(result.exitCode, 1);
  // One run has to name all three, so the check may not stop at the first. Each is removed once it
  // is found in the output.
  for (const char* file : {"Scenes/Broken.json", "Trees/odd.json", "Skeletons/torn.json"}) {
    EXPECT_THAT(result.output, HasSubstr(file));
    fs::remove(content / file);
  }
  // With those three gone the check passes, so nothing else in the folder was at fault.
  EXPECT_EQ(Run("check_content", "").exitCode, 0);
}

TEST_F(BadInputTest, TheLayerCheckNamesEachForbiddenInclude) {
  // Both includes are allowed: SDL in the platform folder, and the engine from the game.
  WriteTextFile(root / "src/engine/platform/fine.cpp", "#include <SDL.h>\n");
  WriteTextFile(root / "src/game/fine.cpp", "#include \"engine/core/log.h\"\n");
  const std::string check =
      Quoted(MERGEHOLD_SOURCE_DIR "/tools/scripts/check_layers") + " " + Quoted(root / "src");
  // Must pass before wrong.h exists, so that the refusals below can only come from that file.
  EXPECT_EQ(RunShell(check).exitCode, 0);
  // The battle folder by its plain path, the same folder by a relative path, and a library that
  // the game may not include directly.
  for (const char* include : {"\"battle/flow/round.h\"", "\"../battle/round.h\"", "<sqlite3.h>"}) {
    WriteTextFile(root / "src/game/wrong.h", fmt::format("#include {}\n", include));
    ExpectRefusal(RunShell(check), "game/wrong.h:1");
  }
}

}  // namespace
}  // namespace mergehold
