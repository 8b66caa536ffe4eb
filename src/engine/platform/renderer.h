// Draws draw lists into an SDL window.
#pragma once

#include <memory>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

struct SDL_Window;

namespace mergehold {

class Renderer {
 public:
  /// Throws `std::runtime_error` when the window cannot be drawn into.
  Renderer(SDL_Window* window, bool waitForDisplay);
  ~Renderer();

  /// More than the window's size on a dense display.
  Vec2 Pixels() const;
  /// Draws what the run's main camera sees.
  void DrawScene();
  void Present();
  /// What has been drawn and not yet presented.
  Bitmap ReadBack();
  /// For when the graphics device has lost them; they are uploaded again as they are needed.
  void ForgetTextures();

 private:
  class State;
  std::unique_ptr<State> state_;
};

}  // namespace mergehold
