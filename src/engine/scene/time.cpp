/*
 * Advances game time and real time together, once for each call of Advance, and lets the rest of
 * the engine read them from the running Clock.
 */
#include "engine/scene/time.h"

#include <algorithm>

#include "engine/scene/clock.h"

namespace engine {

void Clock::Advance(float realSeconds) {
    RealDelta = std::min(realSeconds, time::LongestFrame);
    // Capped again after scaling: a 0.05 s frame at scale 3 gives 0.1, not 0.15.
    Delta = std::min(RealDelta * Scale, time::LongestFrame);
    RealNow += RealDelta;
    Now += Delta;
    ++Frame;
}

float time::Delta() { return Clock::Get().Delta; }
float time::RealDelta() { return Clock::Get().RealDelta; }
double time::Now() { return Clock::Get().Now; }
double time::RealNow() { return Clock::Get().RealNow; }
long time::Frame() { return Clock::Get().Frame; }
float time::Scale() { return Clock::Get().Scale; }
void time::SetScale(float scale) { Clock::Get().Scale = scale; }

}  // namespace engine
