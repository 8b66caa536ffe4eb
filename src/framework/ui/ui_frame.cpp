/*
 * Routes each request for a screen to the window layer or the panel layer, which hold the
 * registered screens and do the showing and hiding. The first request for an unknown id builds the
 * screen from its template, files it in the layer that its controller's type calls for, and leaves
 * it inactive until that layer shows it. `Initialize` must have found both layers before requests
 * arrive, because the forwarding methods use them unchecked.
 */
#include "framework/ui/ui_frame.h"

#include "engine/assets/template.h"
#include "engine/ui/canvas.h"
#include "framework/ui/panel_layer.h"
#include "framework/ui/window_layer.h"

namespace mergehold::inline Talvor::inline UIFramework {

void UIFrame::Describe(Fields<UIFrame>& fields) {
  fields.Optional("initializeOnAwake", &UIFrame::initializeOnAwake);
}

void UIFrame::OnCreate() {
  // With the flag off, the frame neither becomes the instance nor looks for its layers here;
  // `Initialize` must then be called separately, and it does not take the instance.
  if (!initializeOnAwake) return;
  TakeInstance();
  Initialize();
}

void UIFrame::Initialize() {
  // A layer that is already held is kept, so a repeated call only looks for what is still missing.
  if (!panelLayer_) panelLayer_ = Object().GetInChildren<PanelUILayer>();
  if (!panelLayer_) Log::Error("[UI Frame] UI Frame lacks Panel Layer!");

  // Returning here also keeps a second call from connecting the two block signals again.
  if (windowLayer_) return;
  windowLayer_ = Object().GetInChildren<WindowUILayer>();
  if (!windowLayer_) return Log::Error("[UI Frame] UI Frame lacks Window Layer!");
  windowLayer_->RequestScreenBlock.Connect(this, [this] { SetInputBlocked(true); });
  windowLayer_->RequestScreenUnblock.Connect(this, [this] { SetInputBlocked(false); });
}

Canvas* UIFrame::MainCanvas() const { return Object().Get<Canvas>(); }

void UIFrame::SetInputBlocked(bool blocked) {
  // Blocking acts on the whole canvas, so panels stop taking the pointer too, not just the
  // windows.
  if (Canvas* canvas = MainCanvas()) canvas->takesPointer = !blocked;
}

void UIFrame::OpenWindow(const std::string& screenId, std::shared_ptr<IScreenProperties> properties) {
  // Only the window layer is asked. If building fails, or the controller turns out to be a panel,
  // the id is still unknown here and the next call logs a second error.
  if (!windowLayer_->IsScreenRegistered(screenId)) AutoRegisterScreen(screenId);
  windowLayer_->ShowScreenById(screenId, std::move(properties));
}

void UIFrame::ShowPanel(const std::string& screenId, std::shared_ptr<IScreenProperties> properties) {
  if (!panelLayer_->IsScreenRegistered(screenId)) AutoRegisterScreen(screenId);
  panelLayer_->ShowScreenById(screenId, std::move(properties));
}

void UIFrame::ShowScreen(const std::string& screenId) {
  if (windowLayer_->IsScreenRegistered(screenId)) {
    OpenWindow(screenId);
  } else if (panelLayer_->IsScreenRegistered(screenId)) {
    ShowPanel(screenId);
  } else {
    Log::Error("Tried to open Screen id {} but it's not registered as Window or Panel!", screenId);
  }
}

void UIFrame::OpenCurrentWindow() {
  // No properties are passed, so the window keeps its current ones. With no window open, nothing
  // happens.
  if (const auto* window = GetCurrentWindow()) windowLayer_->ShowScreenById(window->ScreenId);
}

void UIFrame::Close(const std::string& screenId) { windowLayer_->HideScreenById(screenId); }

void UIFrame::CloseCurrentWindow() {
  if (const auto* window = GetCurrentWindow()) Close(window->ScreenId);
}

void UIFrame::HidePanel(const std::string& screenId) { panelLayer_->HideScreenById(screenId); }

void UIFrame::HideAll(bool animate) {
  CloseAllWindows(animate);
  HideAllPanels(animate);
}

void UIFrame::CloseAllWindows(bool animate) { windowLayer_->HideAll(animate); }

void UIFrame::HideAllPanels(bool animate) { panelLayer_->HideAll(animate); }

WindowControllerBase* UIFrame::GetCurrentWindow() const { return windowLayer_->GetCurrentWindow(); }

bool UIFrame::IsPanelOpen(const std::string& panelId) const { return panelLayer_->IsPanelVisible(panelId); }

AUIScreenController* UIFrame::FindScreen(const std::string& screenId) const {
  // Windows win: if both layers hold the same id, the panel can't be reached through this lookup.
  if (auto* window = windowLayer_->Find(screenId)) return window;
  return panelLayer_->Find(screenId);
}

void UIFrame::AutoRegisterScreen(const std::string& screenId) {
  // Built on the canvas, so that the screen has its true size while it is created.
  SceneObject& screen = Instantiate(Assets().Require<Template>(screenId), &Object());
  auto* controller = screen.Get<AUIScreenController>();
  // Without a controller no layer can take the object, so it is taken off the canvas again and the
  // id stays unregistered. A later request for the id builds it anew.
  if (!controller) {
    screen.SetParent(nullptr);
    return Log::Error("[UIConfig] Screen doesn't contain a ScreenController! Skipping {}", screenId);
  }
  // Registering comes first, so the layer sets `ScreenId` and places the object before it is
  // switched off.
  RegisterScreen(screenId, *controller, &screen);
  screen.SetActive(false);
}

// The controller's type picks the layer, whatever the id's path says. A controller that is neither
// a window nor a panel is passed over without a log entry. The object is moved even when the layer
// refuses a duplicate id.
void UIFrame::RegisterScreen(const std::string& screenId, AUIScreenController& controller,
                             SceneObject* screenObject) {
  if (auto* window = dynamic_cast<IWindowController*>(&controller)) {
    RegisterWindow(screenId, *window);
    if (screenObject) windowLayer_->ReparentScreen(controller, *screenObject);
  } else if (auto* panel = dynamic_cast<IPanelController*>(&controller)) {
    RegisterPanel(screenId, *panel);
    if (screenObject) panelLayer_->ReparentScreen(controller, *screenObject);
  }
}

void UIFrame::RegisterWindow(const std::string& screenId, WindowControllerBase& controller) {
  windowLayer_->RegisterScreen(screenId, controller);
}

void UIFrame::RegisterPanel(const std::string& screenId, PanelControllerBase& controller) {
  panelLayer_->RegisterScreen(screenId, controller);
}

void UIFrame::UnregisterWindow(const std::string& screenId) { windowLayer_->UnregisterScreen(screenId); }

void UIFrame::UnregisterPanel(const std::string& screenId) { panelLayer_->UnregisterScreen(screenId); }

}  // namespace mergehold::inline Talvor::inline UIFramework
