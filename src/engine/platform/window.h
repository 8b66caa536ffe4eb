// The game's window, and the loop that runs the game in it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/render/bitmap.h"

struct SDL_Window;
union SDL_Event;

namespace mergehold {

class Renderer;

/// Only one exists at a time. It needs a run only while it runs or draws one.
class Window {
 public:
  enum class Kind { OnDisplay, OffScreen };

  /// Throws `std::runtime_error` when there is no display to open it on.
  Window(Kind kind, const std::string& title, Vec2 size);
  ~Window();

  Vec2 Pixels() const;
  /// Feeds, steps and draws the current run in real time, until the player closes the window and nothing
  /// holds it open.
  void Run();
  /// Shows the current run as it is now. `Run` does this after each step.
  void DrawFrame();
  /// A picture of the current run.
  Bitmap Photograph();

 private:
  struct Video {
    explicit Video(Kind kind);
    ~Video();
  };
  struct Destroyer {
    void operator()(SDL_Window* window) const;
  };

  /// Whether the player has closed the window, and nothing holds it open: a reply that the game must take in
  /// holds it until it comes, within its request's time-out, since the game would otherwise wait for it
  /// with nothing on the screen.
  bool Closes();
  void HandleEvent(const SDL_Event& event);
  void HandleWindowEvent(const SDL_Event& event);
  void MovePointer(int x, int y) const;

  Video video_;
  std::unique_ptr<SDL_Window, Destroyer> window_;
  std::unique_ptr<Renderer> renderer_;
  bool shown_ = false;
  bool closed_ = false;
  bool held_ = false;
};

}  // namespace mergehold
