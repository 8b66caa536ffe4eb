/*
 * Opens an SDL window and drives the game in it. `Run` passes SDL's events to the input and the
 * runtime, turns the time that went by into fixed steps, and draws once after them. The handlers
 * only set flags or forward what they get; the loop acts on a pause or a close when it next
 * checks.
 */
#include "engine/platform/window.h"

#include <chrono>
#include <optional>
#include <thread>

#include <SDL.h>

#include "engine/core/step_pacer.h"
#include "engine/platform/http_client.h"
#include "engine/platform/renderer.h"
#include "engine/platform/sdl_check.h"
#include "engine/render/camera.h"
#include "engine/ui/input.h"

namespace mergehold {
namespace {

using Clock = std::chrono::steady_clock;
using RealSeconds = std::chrono::duration<double>;

constexpr int kMinWidth = 480, kMinHeight = 270;

/// Left to choose, SDL would fall back on a driver that shows nothing.
std::string DisplayDrivers() {
  const auto isSet = [](const char* variable) {
    // A variable that is set but empty counts as unset.
    const char* value = SDL_getenv(variable);
    return value && *value;
  };
  if (isSet("SDL_VIDEODRIVER")) return SDL_getenv("SDL_VIDEODRIVER");
  if (isSet("WAYLAND_DISPLAY")) return "x11,wayland";
  if (isSet("DISPLAY")) return "x11";
  throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

std::optional<PointerButton> ToPointerButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return PointerButton::Left;
    case SDL_BUTTON_RIGHT:
      return PointerButton::Right;
    case SDL_BUTTON_MIDDLE:
      return PointerButton::Middle;
    default:
      // Other buttons are dropped by the callers.
      return std::nullopt;
  }
}

}  // namespace

Window::Video::Video(Kind kind) {
  const bool offScreen = kind == Kind::OffScreen;
  // The hints must be set before the subsystem starts, which picks its driver then. The override
  // outranks the environment, whose own choice `DisplayDrivers` has already taken in.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offScreen ? "offscreen" : DisplayDrivers().c_str(),
                          SDL_HINT_OVERRIDE);
  // SDL turns an interrupt into a request to quit, which only `Run` would see.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offScreen ? "1" : "0");
  // The click that brings the window into focus also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  CheckSdl(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "there is no display to open the window on");
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

void Window::Destroyer::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

// The order of the members matters: video starts before the window is created and stops after it
// is destroyed, and the renderer goes before its window.
Window::Window(Kind kind, const std::string& title, Vec2 size)
    : video_(kind),
      window_(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.x), static_cast<int>(size.y),
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
  CheckSdl(window_ != nullptr, "cannot open the window");
  renderer_ = std::make_unique<Renderer>(window_.get(), kind == Kind::OnDisplay);
}

// Defined here, where `Renderer` is a complete type; the header only declares it.
Window::~Window() = default;

Vec2 Window::Pixels() const { return renderer_->Pixels(); }

Bitmap Window::Photograph() {
  // The picture is read back without presenting the frame, so nothing changes on the screen.
  renderer_->DrawScene();
  return renderer_->ReadBack();
}

void Window::Run() {
  SDL_SetWindowMinimumSize(window_.get(), kMinWidth, kMinHeight);
  Runtime& runtime = Runtime::Current();
  StepPacer pacer;
  for (Clock::time_point last = Clock::now(); !Closes();) {
    SDL_Event event;
    // A held close waits for the network, which only steps take in.
    if (runtime.IsPaused() && !held_) {
      if (SDL_WaitEvent(&event)) HandleEvent(event);
      // Time spent paused must not count, or the game would have to catch up on it after resuming.
      last = Clock::now();
      continue;
    }
    while (SDL_PollEvent(&event)) HandleEvent(event);
    // One of these events may have paused the run; go back to waiting instead of stepping.
    if (runtime.IsPaused() && !held_) continue;

    const Clock::time_point now = Clock::now();
    // `last` moves on even when no step is due, so the pacer has to carry over the fractions of a
    // step.
    const int steps = pacer.StepsAfter(RealSeconds(now - std::exchange(last, now)).count());
    if (steps == 0) {
      std::this_thread::sleep_for(RealSeconds(pacer.SecondsToNextStep()));
      continue;
    }
    // Set before the steps, so that they see the window's present size.
    Runtime::Get<Display>().pixels = Pixels();
    for (int i = 0; i < steps; ++i) runtime.Step();
    DrawFrame();
  }
}

bool Window::Closes() {
  if (!closed_) return false;
  const HttpClient* network = Runtime::Find<HttpClient>();
  if (!network || !network->HasKeptRequests()) return true;
  // `Run` asks again on each round, but the signal goes out only the first time. From then on
  // `held_` keeps the loop stepping even when paused.
  if (!std::exchange(held_, true)) Runtime::Current().quitHeld.Emit();
  return false;
}

void Window::DrawFrame() {
  // Not before there is something to see, so that a start that fails flashes no window.
  if (!std::exchange(shown_, true)) SDL_ShowWindow(window_.get());
  renderer_->DrawScene();
  renderer_->Present();
}

// SDL reports the first finger as a mouse of its own.
void Window::HandleEvent(const SDL_Event& event) {
  Input& input = Input::Current();
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event);
      break;
    case SDL_RENDER_DEVICE_RESET:
      // A device reset loses the textures' contents, so they must be uploaded again.
      renderer_->ForgetTextures();
      break;
    case SDL_MOUSEMOTION:
      MovePointer(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
      // A press may come without a motion before it, as a finger's does, so the pointer is moved
      // there first.
      MovePointer(event.button.x, event.button.y);
      if (const auto button = ToPointerButton(event.button.button)) input.PressPointer(*button);
      break;
    case SDL_MOUSEBUTTONUP:
      if (const auto button = ToPointerButton(event.button.button)) input.ReleasePointer(*button);
      // A lifted finger points at nothing, unlike a mouse. The release comes first, while the
      // pointer is still in place.
      if (event.button.which == SDL_TOUCH_MOUSEID) input.LeavePointer();
      break;
    case SDL_MOUSEWHEEL:
      input.TurnWheel(event.wheel.preciseY);
      break;
    case SDL_TEXTINPUT:
      input.TypeText(event.text.text);
      break;
    case SDL_KEYDOWN:
      // Typed characters arrive as text events; only the editing keys are taken from here.
      if (event.key.keysym.sym == SDLK_BACKSPACE) input.PressKey(EditKey::Backspace);
      if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
        input.PressKey(EditKey::Enter);
      break;
  }
}

void Window::HandleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      Runtime::Current().SetPaused(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      Runtime::Current().SetPaused(false);
      break;
    case SDL_WINDOWEVENT_LEAVE:
      Input::Current().LeavePointer();
      break;
  }
}

void Window::MovePointer(int x, int y) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  // SDL gives positions in window units, of which a high-density display has fewer than pixels: at
  // 800 units and 1600 pixels across, x = 100 becomes 200.
  Input::Current().MovePointer(Vec2(x, y) * Pixels() / Vec2(width, height));
}

}  // namespace mergehold
