/*
 * Runs a scene that registers its services first and then finds the UI frame through the context.
 * The home window leads on to a shop and to a world window, which shows a random number handed
 * over in its properties. ScreenIds here means the set nested in Quorvel, which hides the outer
 * one of the same name.
 */
#include "devtools/examples/service_example.h"

#include "devtools/examples/screen_ids.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "framework/context/context.h"

namespace mergehold::inline Talvor::inline UIFramework::Examples::Quorvel {
namespace {

constexpr int kWorldCount = 20;

/// Null when the bootstrap has failed.
std::shared_ptr<UIFrame> Frame() { return Context::Current().GetService<UIFrame>(); }

}  // namespace

// Everything is registered here because OnStart looks the frame up in the context.
void UIQuorvelController::OnCreate() {
  RegisterServices();
  RegisterFrame();
}

void UIQuorvelController::OnStart() {
  // Without a frame no window is opened, and the scene starts without a null access.
  if (const auto frame = Frame()) frame->OpenWindow(ScreenIds::HomeWindow);
}

void HomeWindowController::Describe(Fields<HomeWindowController>& fields) {
  fields.Inherit<AWindowController>();
  fields.Required("openShop", &HomeWindowController::openShop);
  fields.Required("selectWorld", &HomeWindowController::selectWorld);
}

void HomeWindowController::AddListeners() {
  AWindowController::AddListeners();
  openShop->clicked.Connect(this, &HomeWindowController::OpenShop);
  selectWorld->clicked.Connect(this, &HomeWindowController::SelectWorld);
}

void HomeWindowController::OpenShop() { UIFrame::Instance()->OpenWindow(ScreenIds::ShopWindow); }

void HomeWindowController::SelectWorld() {
  UIFrame::Instance()->OpenWindow(ScreenIds::SelectWorldWindow,
                                  SelectWorldProperties(Random::Range(0, kWorldCount)));
}

void SelectWorldWindowController::Describe(Fields<SelectWorldWindowController>& fields) {
  fields.Inherit<AWindowController>();
  fields.Required("numberText", &SelectWorldWindowController::numberText);
}

void SelectWorldWindowController::OnPropertiesSet() {
  // Written whenever properties arrive, so the text follows the latest number.
  numberText->SetText(std::to_string(Properties().NumberScroll));
}

void ShopPopupController::Describe(Fields<ShopPopupController>& fields) {
  fields.Inherit<AWindowController>();
  fields.Required("closePopup", &ShopPopupController::closePopup);
}

void ShopPopupController::AddListeners() {
  AWindowController::AddListeners();
  closePopup->clicked.Connect(this, &ShopPopupController::ClosePopup);
}

}  // namespace mergehold::inline Talvor::inline UIFramework::Examples::Quorvel
