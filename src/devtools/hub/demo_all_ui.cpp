#include "devtools/hub/demo_all_ui.h"

#include "engine/assets/template.h"
#include "framework/context/context.h"
#include "game/quests/publisher_service.h"

namespace mergehold {
namespace {

constexpr std::string_view kBackButton = "Developer/hub_back";

}  // namespace

void DemoAllUI::OnCreate() {
  TakeInstance();
  PublisherService::Register();
  // Picking a language reloads the scene. The services are still there then, and the language must stay.
  if (!Context::Current().GetService<GlobalUpdateSystem>()) RegisterServices();
  SceneObject* bars = RegisterFrame().Object().Find("bars");
  Instantiate(Assets().Require<Template>(kBackButton), bars);
}

void DemoAllUI::OnStart() {
  if (const auto frame = UIFrame::Instance()) frame->OpenWindow(WindowIds::HomeMainDemo);
}

}  // namespace mergehold
