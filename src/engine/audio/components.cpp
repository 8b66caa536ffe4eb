/*
 * Registers the audio source type so that templates can name it.
 */
#include "engine/audio/components.h"

#include "engine/assets/template.h"
#include "engine/audio/audio_source.h"

namespace mergehold {

void AddAudioComponents(ComponentTypes& types) { types.Add<AudioSource>(); }

}  // namespace mergehold
