#pragma once
// Frame time of the running engine. Game time is scaled by the time scale; real time is not.
#include <cstdint>

namespace nw::Time {

// Scaled seconds of this frame (the fixed step inside physics-step calls).
float DeltaTime();
float UnscaledDeltaTime();
float TimeScale();
// 0 freezes game time: scaled waits, physics steps and scheduled calls stand still.
void SetTimeScale(float scale);
float FixedDeltaTime();
// Game seconds since the engine started (scaled), and real seconds.
double Now();
double RealNow();
std::int64_t FrameCount();
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

} // namespace nw::Time
