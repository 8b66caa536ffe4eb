/*
 * Registers the engine's component types for templates to name, some directly and the interface
 * and audio ones through functions of their own. Calling it twice on one registry throws, because
 * type names must be unique.
 */
#include "engine/components.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/template.h"
#include "engine/audio/components.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/ui/components.h"

namespace mergehold {

void AddEngineComponents(ComponentTypes& types) {
  types.Add<Camera, SortingGroup>();
  types.Add<Animator, SkeletonAnimation, SkeletonGraphic, BehaviourTree>();
  AddInterfaceComponents(types);
  AddAudioComponents(types);
}

}  // namespace mergehold
