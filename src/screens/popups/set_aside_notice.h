// The notice that tells the player what of the save could not be read.
#pragma once

#include "engine/platform/preferences.h"
#include "engine/scene/component.h"

namespace mergehold {

class Button;
class Text;

/// After a start that set the save, or parts of it, aside, says in the player's language what started
/// afresh, under which name the old bytes are kept, and that play goes on. It stays until the player closes
/// it, and a part set aside later in the run brings it back. The tutorial waits for it.
///
/// It lives with the run's managers, over a shade that takes every tap, so that nothing is done past it: a
/// step of the tutorial that waits cannot be gone round. The panel grows from the middle of the screen, a
/// little above, with what it has to say, and stays clear of the menu's bars; no text of it shrinks. A dialog
/// that the game opens meanwhile waits under it.
class UISetAsideNotice : public Component {
 public:
  static void Describe(Fields<UISetAsideNotice>& fields);

 private:
  void OnCreate() override;
  void Add(const SetAsidePart& part);
  void Localize();
  /// Makes the panel as tall as its text, which never shrinks.
  void FitToText();
  void Show(bool shown);
  void Close();

  Handle<SceneObject> notice;
  Handle<SceneObject> shade;
  Handle<Text> titleText;
  Handle<Text> bodyText;
  Handle<Button> closeBtn;

  /// What the player has not yet closed the notice on.
  std::vector<SetAsidePart> unread_;
};

}  // namespace mergehold
