// A button that runs an action, and a tab button that has a chosen and a plain look.
#pragma once

#include "engine/ui/button.h"

namespace mergehold {

class Image;
class Text;

class ButtonBase : public Component {
 public:
  static void Describe(Fields<ButtonBase>& fields);

  /// `action` runs on every click, for as long as `owner` lives.
  void AddListener(Owner owner, std::function<void()> action);
  void SetNotify(bool shown);

 protected:
  Handle<Button> buttonClick;

 private:
  Handle<SceneObject> notify;
};

/// The chosen tab takes no clicks. Each look gives the image the native size of its sprite.
class ButtonOnOff : public ButtonBase {
 public:
  static void Describe(Fields<ButtonOnOff>& fields);

  void SetOn(const Sprite* sprite);
  void SetOff(const Sprite* sprite);
  /// Makes the title large and yellow, or plain again.
  void EmphasiseTitle(bool emphasised);

 private:
  void Show(const Sprite* sprite, bool takesClicks);

  Handle<Image> buttonImage;
  Handle<Text> title;
  Color yellowColor{1, 0.898f, 0.541f};
};

}  // namespace mergehold
