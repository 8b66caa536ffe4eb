// An X server without a screen, and a hand on its mouse and keyboard.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace mergehold {

/// The display of this process and its children, for as long as it lives.
class VirtualDisplay {
 public:
  VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  ~VirtualDisplay();

 private:
  FILE* server_;
  int processId_ = 0;
};

/// Waits for the game's window to show, and answers its id.
std::string AwaitGameWindow();
/// Runs xdotool, and fails the test if that fails.
void Xdotool(const std::string& arguments);
/// Whether `condition` comes to hold within a time that even a busy machine keeps.
bool Eventually(const std::function<bool()>& condition);

}  // namespace mergehold
