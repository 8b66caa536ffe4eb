/*
 * Registers the services that a scene needs without the game's own bootstrap, then builds the
 * screen frame and drives the update system each frame. The services must be registered before the
 * frame, which resolves the update system from the same container.
 */
#include "devtools/service_bootstrap.h"

#include "engine/assets/template.h"
#include "engine/core/time.h"
#include "framework/context/context.h"
#include "framework/localization/localization.h"
#include "game/audio/sound_manager.h"

namespace mergehold {
namespace {

constexpr std::string_view kSoundManager = "Boot/sound_manager";

IServiceContainer& Services() { return Context::Current().GetContainer(); }

}  // namespace

void ServiceBootstrap::RegisterServices() {
  Services().Register(std::make_shared<GlobalUpdateSystem>());
  Localization::Current().SetLocalCultureInfo(Locale::GetCultureInfoByLanguage(SystemLanguage::English));
  Services().Register(Localization::Current());
  Services().Register(Instantiate<SoundManager>(Assets().Require<Template>(kSoundManager)));
}

UIFrame& ServiceBootstrap::RegisterFrame() {
  const Template* source = Assets().Load<Template>(UIFrame::kTemplatePath);
  if (!source) throw DataError("UIFrame is not exist");
  auto& frame = Instantiate<UIFrame>(*source);
  Services().Register(frame);
  // Set last, so that it is null unless the frame was registered. `OnDestroy` relies on this:
  // after a failed registration it leaves the frame of another bootstrap in place.
  updateSystem_ = Services().Resolve<GlobalUpdateSystem>();
  return frame;
}

void ServiceBootstrap::OnUpdate() {
  if (updateSystem_) updateSystem_->OnUpdate(Time::Delta());
}

void ServiceBootstrap::OnDestroy() {
  if (updateSystem_) Services().Unregister<UIFrame>();
}

}  // namespace mergehold
