#include "core/delay_trigger_event.h"

#include "platform/class_registry.h"
#include "platform/math.h"
#include "platform/scene_object.h"
#include "platform/time.h"

#include <cmath>
#include <string>

void DelayTriggerEvent::TriggerEvent(float time) {
    if (TimerText)
        StartRoutine(CountDown(time));
    else
        StartRoutine(WaitSilently(time));
}

nw::Routine DelayTriggerEvent::WaitSilently(float time) {
    co_await nw::WaitSeconds(time);
    Events.Run();
}

// The first step runs inside TriggerEvent with that frame's time, so 2.4 seconds first show 2.
// A count of 0 never enters the loop and runs Events within the call. Each step takes the frame's
// scaled time, also when a zone's contact starts the count inside a physics step (where DeltaTime
// is the fixed step).
nw::Routine DelayTriggerEvent::CountDown(float time) {
    float left = time;
    while (left != 0) {
        if (TimerText)
            TimerText->Object().SetActive(true);
        left = nw::Mathf::MoveTowards(left, 0, nw::Time::UnscaledDeltaTime() * nw::Time::TimeScale());
        if (TimerText)
            TimerText->SetText(std::to_string(std::lround(left))); // halves away from zero
        co_await nw::NextFrame();
    }
    if (TimerText)
        TimerText->Object().SetActive(false);
    Events.Run();
}

NW_REGISTER_COMPONENT(DelayTriggerEvent) {
    c.Field("Events", &DelayTriggerEvent::Events);
    c.Field("TimerText", &DelayTriggerEvent::TimerText);
    c.Operation("TriggerEvent", &DelayTriggerEvent::TriggerEvent);
}
