/*
 * Starts the home screen's two bars and plays its fades. The fades run when the screen hooks
 * signal them, once OnStart has connected this object.
 */
#include "screens/home/home_main.h"

#include "engine/animation/animator.h"
#include "framework/ui/screen_hooks.h"
#include "screens/campaign/unclaimed_rewards.h"
#include "screens/home/bottom_bar.h"
#include "screens/home/top_bar.h"

namespace mergehold {

void UIModuleHomeMain::Describe(Fields<UIModuleHomeMain>& fields) {
  fields.Required("bottomHomeMain", &UIModuleHomeMain::bottomHomeMain);
  fields.Required("topHomeMain", &UIModuleHomeMain::topHomeMain);
}

void UIModuleHomeMain::OnStart() {
  // Only an object whose claim succeeds listens, so a second one would not fade along with it.
  if (ClaimInstance()) {
    ScreenHooks::Current().fadeHomeIn.Connect(this, &UIModuleHomeMain::FadeIn);
    ScreenHooks::Current().fadeHomeOut.Connect(this, &UIModuleHomeMain::FadeOut);
  }
  // The result panel may have been cut short, by midnight or by a crash.
  UnclaimedRewards::Claim();
  // The bars are filled after the claim, so they start from whatever it has changed.
  topHomeMain->InitData();
  bottomHomeMain->InitButtons();
}

void UIModuleHomeMain::FadeIn() { Object().Require<Animator>().Play("fade_in"); }

void UIModuleHomeMain::FadeOut() { Object().Require<Animator>().Play("fade_out"); }

}  // namespace mergehold
