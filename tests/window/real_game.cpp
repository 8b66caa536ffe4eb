#include "window/real_game.h"

#include <chrono>
#include <csignal>
#include <map>
#include <thread>

#include <fmt/format.h>

#include "engine/core/fields.h"
#include "engine/platform/save_file.h"
#include "playtest/temporary_folder.h"

namespace mergehold {
namespace {

std::filesystem::path ProcessIdFile(const std::filesystem::path& home) { return home / "pid"; }

}  // namespace

RealGame::RealGame(std::filesystem::path home, const std::string& environment) : home_(std::move(home)) {
  // `exec` lets the recorded process id be the game's, and `timeout` ends a game that a failed test forgets.
  const std::string command = fmt::format(
      "echo $$ > {}; XDG_DATA_HOME={} {} exec timeout 120 {} --time-url http://127.0.0.1:1/",
      Quoted(ProcessIdFile(home_)), Quoted(home_), environment, Quoted(BuiltProgram("mergehold")));
  run_ = std::async(std::launch::async, [command] { return RunShell(command); });
}

RealGame::~RealGame() {
  if (run_.valid()) Quit();
}

ShellResult RealGame::Quit() {
  Terminate();
  return run_.get();
}

void RealGame::Terminate() const {
  // The shell writes the file at once, but this may come sooner still.
  std::string processId;
  for (int tries = 0; tries < 100 && processId.empty(); ++tries) {
    std::error_code notYet;
    if (std::filesystem::exists(ProcessIdFile(home_), notYet)) processId = ReadTextFile(ProcessIdFile(home_));
    if (processId.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (!processId.empty()) kill(std::stoi(processId), SIGTERM);
}

// Reads a copy of the save, since the running game lets nobody else open the file itself.
int SavedTutorialStep(const std::filesystem::path& save) {
  const TemporaryFolder folder;
  std::error_code notWrittenYet;
  std::filesystem::copy(save.parent_path(), folder.Path(), notWrittenYet);
  const std::string record = mergehold::SaveFile(folder.Path() / save.filename()).GetString("TUTORIAL");
  return record.empty() ? 1 : ReadAs<std::map<int, int>>(Document::Parse("TUTORIAL", record).Root()).at(0);
}

}  // namespace mergehold
