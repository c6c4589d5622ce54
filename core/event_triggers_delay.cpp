#include "core/event_triggers_delay.h"

#include "platform/class_registry.h"

void EventTriggersDelay::OnEnable() {
    pending_ = StartRoutine(RunAfterDelay());
}

// Routines outlive a disabled component (only the object's deactivation ends them), so the wait
// is stopped here.
void EventTriggersDelay::OnDisable() {
    StopRoutine(pending_);
}

nw::Routine EventTriggersDelay::RunAfterDelay() {
    co_await nw::WaitSeconds(EnableDelay);
    OnEnableEvent.Run();
}

NW_REGISTER_COMPONENT(EventTriggersDelay) {
    c.Field("EnableDelay", &EventTriggersDelay::EnableDelay);
    c.Field("OnEnableEvent", &EventTriggersDelay::OnEnableEvent);
}
