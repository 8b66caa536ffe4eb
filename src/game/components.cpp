/*
 * Adds five component types to the given registry in one call; a new component for templates joins
 * this list.
 */
#include "game/components.h"

#include "engine/assets/template.h"
#include "game/audio/music_manager.h"
#include "game/audio/sound_manager.h"
#include "game/bootstrap/utility_manager.h"
#include "game/clock/time_manager.h"

namespace mergehold {

void AddGameComponents(ComponentTypes& types) {
  types.Add<UtilityManager, TimeManager, SoundManager, MusicManager, SoundHelper>();
}

}  // namespace mergehold
