// The notice that tells the player what of the save could not be read.
#pragma once

#include "engine/platform/preferences.h"
#include "engine/scene/component.h"
#include "screens/popups/scene_places.h"

namespace mergehold {

class Button;
class Text;

/// After a start that set the save, or parts of it, aside, says in the player's language what started
/// afresh, under which name the old bytes are kept, and that play goes on. It stays until the player closes
/// it, and a part set aside later in the run brings it back. The tutorial waits for it.
///
/// It lives with the run's managers, at the place of `places` named after the scene, which the save notice
/// leaves free. That place is not free of every dialog, so the notice steps aside while one is up.
class UISetAsideNotice : public Component {
 public:
  static void Describe(Fields<UISetAsideNotice>& fields);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void Add(const SetAsidePart& part);
  void Localize();
  void Close();

  Handle<SceneObject> notice;
  Handle<SceneObject> places;
  Handle<Text> titleText;
  Handle<Text> bodyText;
  Handle<Button> closeBtn;

  ScenePlaces places_;
  /// What the player has not yet closed the notice on.
  std::vector<SetAsidePart> unread_;
};

}  // namespace mergehold
