// The game.
#include <cstdlib>
#include <optional>

#include <CLI/CLI.hpp>

#include "app/game_run.h"
#include "engine/platform/mixer_device.h"
#include "engine/platform/save_file.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"

namespace mergehold {
namespace {

void Play(const Options& options) {
  // Declared before the run so that it is destroyed after it, since the run's destructor may still
  // finish requests.
  std::optional<Window> window;
  // Runs once content and settings are loaded but before the save is opened, so a window that
  // throws leaves no save file behind.
  GameRun run(options, [&] {
    window.emplace(Window::Kind::OnDisplay, "Mergehold", Display().pixels);
    Runtime::Get<Display>().pixels = window->Pixels();
  });
  // A start that fails should not first complain about audio, but the music begins with the managers.
  Runtime::Provide<AudioDevice>(OpenAudioDevice());
  run.Boot();
  window->Run();
}

}  // namespace
}  // namespace mergehold

int main(int argc, char** argv) try {
  mergehold::Options options{.saveFile = mergehold::DefaultSaveFile()};
  CLI::App parser("Mergehold: collect heroes, merge them, and hold the keep.", "mergehold");
  // A value means there is nothing to play: CLI11's own code after --help, or 2 after a refused
  // option.
  if (const auto exitCode = mergehold::ParseCommandLine(parser, options, argc, argv)) return *exitCode;
  mergehold::SaveFile::LetWritesFailAtTheSizeLimit();
  mergehold::Play(options);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  // Past 1000 bytes, OneLine keeps at most the first 600 and last 300.
  fmt::print(stderr, "mergehold: {}\n", mergehold::OneLine(error.what()));
  return EXIT_FAILURE;
}
