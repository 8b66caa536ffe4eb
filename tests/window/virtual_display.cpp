/*
 * Starts an Xvfb server as a child process and points this process's environment at it, so a
 * window opened later, and each xdotool command run through the shell, uses that display. A
 * VirtualDisplay must therefore exist before either. The waiting helpers poll, since the game runs
 * at its own pace.
 */
#include "window/virtual_display.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "support/shell.h"

namespace mergehold {

// The server picks a free display and prints its number once it is ready.
VirtualDisplay::VirtualDisplay()
    : server_(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 1600x1000x24 -noreset 2>/dev/null", "r")) {
  int display = 0;
  // The shell prints its own id and then becomes Xvfb by exec, which keeps the id: output "4711"
  // then "99" gives processId_ 4711 and DISPLAY ":99".
  if (!server_ || std::fscanf(server_, "%d %d", &processId_, &display) != 2)
    throw std::runtime_error("Xvfb did not start");
  setenv("DISPLAY", fmt::format(":{}", display).c_str(), true);
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
}

VirtualDisplay::~VirtualDisplay() {
  // Must come before pclose, which waits for the server to exit.
  kill(processId_, SIGTERM);
  pclose(server_);
}

std::string AwaitGameWindow() {
  ShellResult found;
  EXPECT_TRUE(Eventually([&] {
    found = RunShell("xdotool search --onlyvisible --name Mergehold");
    return found.exitCode == 0;
  }));
  return found.output.substr(0, found.output.find('\n'));
}

void Xdotool(const std::string& arguments) {
  const ShellResult result = RunShell("timeout 30 xdotool " + arguments);
  EXPECT_EQ(result.exitCode, 0) << arguments << ": " << result.output;
}

bool Eventually(const std::function<bool()>& condition) {
  using namespace std::chrono;
  for (const auto deadline = steady_clock::now() + 30s; !condition(); std::this_thread::sleep_for(20ms)) {
    if (steady_clock::now() > deadline) return false;
  }
  return true;
}

}  // namespace mergehold
