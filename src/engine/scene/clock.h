#pragma once

#include "engine/scene/system.h"

namespace engine {

/// What the functions of time.h read.
struct Clock : System<Clock> {
    float Delta = 0;
    float RealDelta = 0;
    double Now = 0;
    double RealNow = 0;
    long Frame = 0;
    float Scale = 1;

    void Advance(float realSeconds);
};

}  // namespace engine
