/*
 * Logs a short demo: the clock's routine waits one second at a time, logs each and then runs its
 * callback list, which reaches the lamp through the operation names registered below.
 */
#include "app/demo_components.h"

#include "platform/class_registry.h"
#include "platform/log.h"
#include "platform/time.h"

namespace nw::demo {

void DemoClock::OnStart() {
    StartRoutine(Count());
}

Routine DemoClock::Count() {
    for (int second = 1; second <= RingAt; ++second) {
        co_await WaitSeconds(1);
        Debug::Log("Demo: " + std::to_string(second) + " s (frame " + std::to_string(Time::FrameCount()) +
                   ")");
    }
    // Runs once after the count; with RingAt at 0 the loop is skipped and nothing is waited for.
    OnRing.Run();
}

void DemoLamp::Toggle() {
    on_ = !on_;
    Debug::Log("Demo: the " + Label + " is " + (on_ ? "on" : "off"));
}

void DemoLamp::Say(std::string text) {
    Debug::Log("Demo: " + Label + " says \"" + text + "\"");
}

NW_REGISTER_COMPONENT(DemoClock) {
    c.Field("RingAt", &DemoClock::RingAt);
    c.Field("OnRing", &DemoClock::OnRing);
}

NW_REGISTER_COMPONENT(DemoLamp) {
    c.Field("Label", &DemoLamp::Label);
    c.Operation("Toggle", &DemoLamp::Toggle);
    c.Operation("Say", &DemoLamp::Say);
}

} // namespace nw::demo
