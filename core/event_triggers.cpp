/*
 * Exposes the four lists to the scene; the lifecycle overrides run them directly, without any
 * delay.
 */
#include "core/event_triggers.h"

#include "platform/class_registry.h"

NW_REGISTER_COMPONENT(EventTriggers) {
    c.Field("OnAwakeEvent", &EventTriggers::OnAwakeEvent);
    c.Field("OnEnableEvent", &EventTriggers::OnEnableEvent);
    c.Field("OnStartEvent", &EventTriggers::OnStartEvent);
    c.Field("OnDisableEvents", &EventTriggers::OnDisableEvents);
}
