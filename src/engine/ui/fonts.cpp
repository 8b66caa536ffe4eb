/*
 * Finds the run's fonts, or opens and provides the system's.
 */
#include "engine/ui/fonts.h"

#include "engine/core/runtime.h"

namespace mergehold {

Fonts& Fonts::Current() {
  Fonts* fonts = Runtime::Find<Fonts>();
  return fonts ? *fonts : Runtime::Provide<Fonts>(OpenSystemFonts());
}

}  // namespace mergehold
