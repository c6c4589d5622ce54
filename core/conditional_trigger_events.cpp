/*
 * Makes the list editable in the scene and OnEvent callable from it.
 */
#include "core/conditional_trigger_events.h"

#include "platform/class_registry.h"

NW_REGISTER_COMPONENT(ConditionalTriggerEvents) {
    c.Field("OnTriggerEvent", &ConditionalTriggerEvents::OnTriggerEvent);
    c.Operation("OnEvent", &ConditionalTriggerEvents::OnEvent);
}
