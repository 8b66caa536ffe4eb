/*
 * Runs the life of a screen: showing, hiding, its transitions and the signals that report them.
 * `Show` and `Hide` both go through `DoAnimation`, which ends in `OnTransitionFinished`, either at
 * once or when the transition calls back. Only there do `isVisible_` and the finished signals
 * change hands, so a screen still counts as its former state while it animates.
 */
#include "framework/ui/screen_controller.h"

#include "engine/core/type_name.h"
#include "engine/ui/button.h"
#include "framework/ui/screen_hooks.h"
#include "framework/ui/slide_transition.h"

namespace mergehold::inline Talvor::inline UIFramework {

void AUIScreenController::Describe(Fields<AUIScreenController>& fields) {
  fields.Optional("buttonClose", &AUIScreenController::buttonClose);
  fields.Optional("impactUiMain", &AUIScreenController::ImpactUiMain);
  fields.Optional("animIn", &AUIScreenController::animIn);
  fields.Optional("animOut", &AUIScreenController::animOut);
}

void AUIScreenController::OnCreate() { AddListeners(); }

void AUIScreenController::OnDestroy() {
  // Sent before the signals are disconnected below, or nobody would hear it.
  ScreenDestroyed.Emit(*this);
  for (auto* signal : {&InTransitionFinished, &OutTransitionFinished, &CloseRequest, &ScreenDestroyed}) {
    signal->DisconnectAll();
  }
  RemoveListeners();
}

void AUIScreenController::AddListeners() {
  if (buttonClose) buttonClose->clicked.Connect(this, &AUIScreenController::Close);
}

void AUIScreenController::Close() { OnSoundClose(); }

void AUIScreenController::OnSoundOpen() { ScreenHooks::Current().playOpenSound.Emit(); }

void AUIScreenController::OnSoundClose() { ScreenHooks::Current().playCloseSound.Emit(); }

bool AUIScreenController::Accepts(const IScreenProperties* props) const {
  // Null is accepted and leaves the present properties in place.
  if (!props || IsOwnType(*props)) return true;
  Log::Error("Properties passed have wrong type! ({} instead of {})", FullTypeName(typeid(*props)),
             FullTypeName(PropertiesType()));
  return false;
}

void AUIScreenController::Show(std::shared_ptr<IScreenProperties> props) {
  if (!Accepts(props.get())) return;
  if (props) SetProperties(std::move(props));
  Object().BringToFront();
  // The window layer blocks input until the transition has finished, so it must run whatever happens here.
  Guarded([this] { OnPropertiesSet(); });

  // A screen that is already active plays no sound or animation, but still reports that it
  // finished.
  if (Object().IsActiveSelf()) {
    InTransitionFinished.Emit(*this);
    return;
  }
  OnSoundOpen();
  // Stays off until `OnTransitionFinished`, so the screen can't be closed by this button while it
  // comes in.
  if (buttonClose) buttonClose->SetInteractable(false);
  DoAnimation(animIn, true);
}

void AUIScreenController::Hide(bool animate) {
  // A fade on a hidden screen would wait for the next showing, and then end it.
  DoAnimation(animate && Object().IsActiveSelf() ? animOut : nullptr, false);
  // Without a transition, `DoAnimation` has already hidden the screen and sent
  // `OutTransitionFinished` by now.
  OnHideBegun();
  Guarded([this] { WhileHiding(); });
}

void AUIScreenController::DoAnimation(Handle<ATransitionComponent> transition, bool isVisible) {
  if (ImpactUiMain) SetupDoAnimation(isVisible);
  // Stops a different transition that may still be running. When the same one is used again, its
  // own `Animate` deals with the earlier run.
  if (lastTransition_ && lastTransition_ != transition) lastTransition_->Stop(Object());
  lastTransition_ = transition;

  if (isVisible) Object().SetActive(true);
  if (!transition) return OnTransitionFinished(isVisible);
  // The handle is tested in the callback because the screen may be gone by then.
  transition->Animate(Object(), [self = Handle<AUIScreenController>(this), isVisible] {
    if (self) self->OnTransitionFinished(isVisible);
  });
}

void AUIScreenController::OnTransitionFinished(bool isVisible) {
  isVisible_ = isVisible;
  if (isVisible) {
    if (buttonClose) buttonClose->SetInteractable(true);
    InTransitionFinished.Emit(*this);
  } else {
    // Listeners of `OutTransitionFinished` find the screen already inactive.
    Object().SetActive(false);
    OutTransitionFinished.Emit(*this);
  }
}

void AUIScreenController::OnChangePositionInOut(SlidePosition in, SlidePosition out) {
  const auto slideIn = animIn.As<SlideScreenTransition>(), slideOut = animOut.As<SlideScreenTransition>();
  // Both must be slides; with only one, neither is changed.
  if (!slideIn || !slideOut) return;
  slideIn->origin = in;
  slideOut->origin = out;
}

void AUIScreenController::OnChangePositionInOutInMainMenu() {
  // Left becomes Right, and anything else becomes Left. The Left given for a transition that is no
  // slide is never used, as the call below then changes nothing.
  const auto turned = [](const Handle<ATransitionComponent>& transition) {
    const auto slide = transition.As<SlideScreenTransition>();
    return slide && slide->origin == SlidePosition::Left ? SlidePosition::Right : SlidePosition::Left;
  };
  AUIScreenController::OnChangePositionInOut(turned(animIn), turned(animOut));
}

}  // namespace mergehold::inline Talvor::inline UIFramework
