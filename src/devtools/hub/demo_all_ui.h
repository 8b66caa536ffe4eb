// The bootstrap of the demo hub, a scene that opens every screen without the home shell.
#pragma once

#include "devtools/service_bootstrap.h"

namespace mergehold {

class DemoAllUI : public ServiceBootstrap, public SingleInstance<DemoAllUI> {
 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace mergehold
