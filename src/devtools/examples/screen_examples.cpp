/*
 * Starts the screen example: the demo controller creates the UI frame and opens the start window,
 * whose button shows the navigation and toast panels.
 */
#include "devtools/examples/screen_examples.h"

#include "devtools/examples/screen_ids.h"
#include "engine/assets/template.h"
#include "engine/ui/button.h"
#include "framework/ui/ui_frame.h"

namespace mergehold::inline Talvor::inline UIFramework::Examples {

// The frame is made here so that UIFrame::Instance() has something to return when OnStart opens
// the first window.
void UIDemoController::OnCreate() { Instantiate(Assets().Require<Template>(UIFrame::kTemplatePath)); }

void UIDemoController::OnStart() { UIFrame::Instance()->OpenWindow(ScreenIds::StartGameWindow); }

void StartWindowController::Describe(Fields<StartWindowController>& fields) {
  fields.Inherit<AWindowController>();
  fields.Required("startBtn", &StartWindowController::startBtn);
}

void StartWindowController::AddListeners() {
  AWindowController::AddListeners();
  // The lambda captures nothing, since it reaches both panels through the frame.
  startBtn->clicked.Connect(this, [] {
    UIFrame::Instance()->ShowPanel(ScreenIds::NavigationPanel);
    UIFrame::Instance()->ShowPanel(ScreenIds::ToastPanel);
  });
}

}  // namespace mergehold::inline Talvor::inline UIFramework::Examples
