/*
 * Gives game code access to the current engine's clock, with setters for the time scale and target
 * frame rate. Each call asks for the engine again, so no clock state is kept here.
 */
#include "platform/time.h"

#include "platform/engine.h"

namespace nw::Time {
namespace {
Engine::TimeState& State() {
    return Engine::Current().Time();
}
} // namespace

float DeltaTime() {
    return State().inPhysicsStep ? State().fixedDeltaTime : State().deltaTime;
}
float UnscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float TimeScale() {
    return State().timeScale;
}
void SetTimeScale(float scale) {
    // A negative scale is stored as 0, so -0.5 freezes game time.
    State().timeScale = scale < 0 ? 0 : scale;
}
float FixedDeltaTime() {
    return State().fixedDeltaTime;
}
double Now() {
    return State().gameTime;
}
double RealNow() {
    return State().realTime;
}
std::int64_t FrameCount() {
    return State().frameCount;
}
int TargetFrameRate() {
    return State().targetFrameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}

} // namespace nw::Time
