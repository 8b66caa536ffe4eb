// What the scenes share that start without the game's own bootstrap.
#pragma once

#include "engine/scene/component.h"
#include "framework/context/update_system.h"
#include "framework/ui/ui_frame.h"

namespace mergehold {

/// Both steps throw `DuplicateRegisterServiceException` when another bootstrap has registered their services.
class ServiceBootstrap : public Component {
 protected:
  /// The update loop, the localization (set to English) and a sound manager. They outlive the scene.
  static void RegisterServices();
  /// Builds the scene's screen frame, which is a service for as long as this component lives.
  UIFrame& RegisterFrame();

 private:
  void OnUpdate() override;
  void OnDestroy() override;

  /// Null when the creation failed.
  std::shared_ptr<GlobalUpdateSystem> updateSystem_;
};

}  // namespace mergehold
