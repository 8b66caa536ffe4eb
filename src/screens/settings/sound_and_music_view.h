// The switches for sound effects and music.
#pragma once

#include "engine/scene/component.h"

namespace mergehold {

class Button;
class Text;

class SoundAndMusicView : public Component {
 public:
  static void Describe(Fields<SoundAndMusicView>& fields);

  void InitOrUpdateView();
  void OnClickSound();
  void OnClickMusic();

 private:
  /// A button with a look for on and one for off, and a label that moves onto whichever shows.
  struct Switch {
    static void Describe(Fields<Switch>& fields);
    void Show(bool isOn) const;

    Handle<Button> button;
    Handle<SceneObject> on;
    Handle<SceneObject> off;
    Handle<Text> label;
  };

  void OnCreate() override;

  Switch sound;
  Switch music;
};

}  // namespace mergehold
