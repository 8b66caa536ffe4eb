/*
 * Implements a clickable button with an optional notification mark, and a tab button with two
 * looks. SetOn and SetOff both go through Show, which sets the sprite and whether clicks are
 * taken. The title's emphasis is separate, so whoever changes the look must call EmphasiseTitle as
 * well.
 */
#include "screens/home/button_base.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace mergehold {
namespace {

constexpr float kEmphasisedScale = 1.2f;

}  // namespace

void ButtonBase::Describe(Fields<ButtonBase>& fields) {
  fields.Required("buttonClick", &ButtonBase::buttonClick);
  fields.Optional("notify", &ButtonBase::notify);
}

void ButtonBase::AddListener(Owner owner, std::function<void()> action) {
  // An empty action is not connected, since calling it at the click would throw.
  if (action) buttonClick->clicked.Connect(owner, std::move(action));
}

void ButtonBase::SetNotify(bool shown) {
  // The mark is optional, and without one this does nothing.
  if (notify) notify->SetActive(shown);
}

void ButtonOnOff::Describe(Fields<ButtonOnOff>& fields) {
  fields.Inherit<ButtonBase>();
  fields.Required("buttonImage", &ButtonOnOff::buttonImage);
  fields.Required("title", &ButtonOnOff::title);
  fields.Optional("yellowColor", &ButtonOnOff::yellowColor);
}

void ButtonOnOff::SetOn(const Sprite* sprite) { Show(sprite, false); }

void ButtonOnOff::SetOff(const Sprite* sprite) { Show(sprite, true); }

void ButtonOnOff::EmphasiseTitle(bool emphasised) {
  title->color = emphasised ? yellowColor : Color{};
  title->Object().SetScale(emphasised ? kEmphasisedScale : 1);
}

void ButtonOnOff::Show(const Sprite* sprite, bool takesClicks) {
  title->Object().SetActive(true);
  buttonClick->SetInteractable(takesClicks);
  buttonImage->sprite = sprite;
  // The size is taken from the sprite, so this has to follow the assignment.
  buttonImage->SetNativeSize();
}

}  // namespace mergehold
