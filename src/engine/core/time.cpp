/*
 * Keeps the clock in the runtime, so that each run starts at frame 0 with a scale of 1.
 */
#include "engine/core/time.h"

#include "engine/core/runtime.h"

namespace mergehold {
namespace {

struct Clock {
  int64_t frame = 0;
  double scaledSteps = 0;
  float scale = 1;
};

}  // namespace

float Time::Delta() { return kStep * Runtime::Get<Clock>().scale; }

int64_t Time::Frame() { return Runtime::Get<Clock>().frame; }

double Time::ScaledSteps() { return Runtime::Get<Clock>().scaledSteps; }

void Time::SetScale(float scale) { Runtime::Get<Clock>().scale = scale; }

void Time::Advance() {
  Clock& clock = Runtime::Get<Clock>();
  ++clock.frame;
  // At a scale of 0.5, two steps add 1 here but 2 to the frame count.
  clock.scaledSteps += clock.scale;
}

}  // namespace mergehold
