#pragma once
// The engine's clock, as the frame loop keeps it. Game code reads it through platform/time.h.
#include <cstdint>

namespace nw {

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    double gameTime = 0;
    double realTime = 0;
    double accumulator = 0;
    std::int64_t frameCount = 0;
    int targetFrameRate = -1;
    bool inPhysicsStep = false;
};

} // namespace nw
