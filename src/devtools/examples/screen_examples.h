// The least that a scene with screens needs: a frame and a first window.
#pragma once

#include "framework/ui/window_controller.h"

namespace mergehold::inline Talvor::inline UIFramework::Examples {

class UIDemoController : public Component {
  void OnCreate() override;
  void OnStart() override;
};

class StartWindowController : public AWindowController<> {
 public:
  static void Describe(Fields<StartWindowController>& fields);

 private:
  void AddListeners() override;

  Handle<Button> startBtn;
};

/// A window that is all template.
class EmptyWindowController : public AWindowController<> {};

}  // namespace mergehold::inline Talvor::inline UIFramework::Examples
