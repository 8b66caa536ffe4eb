/*
 * Adds the framework's component classes to the registry that the caller passes in: event,
 * localization and loading helpers, the frame with its layers, and the screen transitions. It
 * creates no components; a new framework class needs its own entry in these lists.
 */
#include "framework/components.h"

#include "engine/assets/template.h"
#include "framework/localization/localize_helper.h"
#include "framework/scenes/ui_loading.h"
#include "framework/ui/clip_transition.h"
#include "framework/ui/fade_transition.h"
#include "framework/ui/panel_layer.h"
#include "framework/ui/scale_transition.h"
#include "framework/ui/slide_transition.h"
#include "framework/ui/ui_frame.h"
#include "framework/ui/window_layer.h"
#include "framework/util/event_dispatcher.h"

namespace mergehold {

void AddFrameworkComponents(ComponentTypes& types) {
  types.Add<EventDispatcher, LocalizeHelper, UILoading>();
  types.Add<UIFrame, PanelUILayer, WindowUILayer, WindowParaLayer>();
  types.Add<SimpleFadeTransition, SlideScreenTransition>();
  types.Add<ScaleScreenTransition, LegacyAnimation, LegacyAnimationScreenTransition>();
}

}  // namespace mergehold
