/*
 * Shows a progress bar while a scene loads, then a "done" label, then hides itself. One routine,
 * `Load`, drives the screen from start to end, and `ShowLoading` restarts it for each new scene.
 * The free function picks between this screen and a direct load.
 */
#include "framework/scenes/ui_loading.h"

#include "engine/assets/scenes.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "framework/util/game_constant.h"

namespace mergehold {
namespace {

/// The real load fills the bar up to a random percentage in this range; the rest is counted up for show.
constexpr int kMinLoadPercent = 10;
constexpr int kMaxLoadPercent = 39;

constexpr float kSecondsPerPercent = 0.005f;
constexpr float kSecondsBeforeDone = 0.5f;
constexpr float kSecondsShowingDone = 1;

}  // namespace

void UILoading::Describe(Fields<UILoading>& fields) {
  fields.Required("done", &UILoading::done);
  fields.Required("loadResource", &UILoading::loadResource);
  fields.Required("loading", &UILoading::loading);
  fields.Required("loadingBar", &UILoading::loadingBar);
}

void UILoading::OnCreate() {
  if (ClaimPersistentInstance()) ShowLoading(GameConstant::MAIN_UI);
}

void UILoading::ShowLoading(std::string sceneName) {
  ShowDone(false);
  Object().SetActive(true);
  ShowProgress(0);
  // Two routines must not drive the same bar, so the earlier one ends before the next starts.
  load_.Stop();
  load_ = StartRoutine(Load(std::move(sceneName)));
}

Routine UILoading::Load(std::string sceneName) {
  co_await NextFrame();

  const int loadPercent = Random::Range(kMinLoadPercent, kMaxLoadPercent + 1);
  const std::shared_ptr<SceneLoad> load = Scenes::Current().LoadAsync(sceneName);
  // The new scene is held back until its progress reaches `kReady`; the loop below then lets it
  // in.
  load->allowActivation = false;
  while (!load->isDone) {
    // With a `loadPercent` of 30, a load halfway to `kReady` shows 15.
    ShowProgress(load->progress / SceneLoad::kReady * loadPercent);
    if (load->progress >= SceneLoad::kReady) load->allowActivation = true;
    co_await NextFrame();
  }

  // From 30 this takes 71 steps, with waits of 0.355 seconds in all.
  for (int percent = loadPercent; percent <= 100; ++percent) {
    ShowProgress(percent);
    co_await Seconds(kSecondsPerPercent);
  }

  co_await Seconds(kSecondsBeforeDone);
  ShowDone(true);
  co_await Seconds(kSecondsShowingDone);
  Object().SetActive(false);
}

void UILoading::ShowProgress(float percent) {
  // At 50 % the width is 125 + 1690 * 50 / 100 = 970; at 100 % it is 1815.
  loadingBar->SetSize({MIN_WIDTH + MAX_WIDTH * percent / 100, loadingBar->Size().y});
  loading->SetText(fmt::format("{}%", static_cast<int>(percent)));
}

void UILoading::ShowDone(bool isDone) {
  done->Object().SetActive(isDone);
  loadResource->Object().SetActive(!isDone);
}

void UtiliExtension::ShowLoading(const std::string& sceneName) {
  if (const auto screen = UILoading::instance()) {
    screen->ShowLoading(sceneName);
  } else {
    Scenes::Current().Load(sceneName);
  }
}

}  // namespace mergehold
