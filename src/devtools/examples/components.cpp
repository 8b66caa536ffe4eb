/*
 * Hands the component classes of the example scenes to the caller's type registry, in groups that
 * roughly follow the headers declaring them. It creates no component and keeps no state of its
 * own.
 */
#include "devtools/examples/components.h"

#include "devtools/examples/camera_projection.h"
#include "devtools/examples/localization_example.h"
#include "devtools/examples/navigation_panel.h"
#include "devtools/examples/player_window.h"
#include "devtools/examples/popups.h"
#include "devtools/examples/screen_examples.h"
#include "devtools/examples/service_example.h"
#include "devtools/examples/toast_panel.h"
#include "engine/assets/template.h"

namespace mergehold {

// The using-directive stays inside the function, so the names from Examples don't spill into the
// rest of mergehold.
void AddExampleComponents(ComponentTypes& types) {
  using namespace Examples;
  types.Add<UIDemoController, StartWindowController, EmptyWindowController>();
  types.Add<NavigationPanelController, NavigationPanelButton>();
  types.Add<PlayerDataWatcher, PlayerWindowController, LevelProgressComponent, ToastPanelController>();
  types.Add<ConfirmationPopupController, PopupExampleWindowController>();
  types.Add<PerspectiveCamera, PerspectiveSprite, AutoMove, CameraProjectionWindowController,
            UIFollowComponent>();
  types.Add<Quorvel::UIQuorvelController, Quorvel::HomeWindowController, Quorvel::SelectWorldWindowController,
            Quorvel::ShopPopupController>();
  // Tutorials is reached through an inline namespace of mergehold, not through Examples.
  types.Add<Tutorials::LocalizationExamples>();
}

}  // namespace mergehold
