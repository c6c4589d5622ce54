/*
 * Finds the callback list for a reported event name by a linear search through the entries the
 * scene has filled in. A name without an entry is ignored silently, so a misspelt one shows only
 * as a missing effect.
 */
#include "core/animation_event_triggers.h"

#include "platform/class_registry.h"

#include <algorithm>

namespace AS {

void AnimationEventTriggers::EventTrigger(std::string str) {
    auto match = std::find_if(AnimationCallBacks.begin(), AnimationCallBacks.end(),
                              [&](const AnimationEvents& e) { return e.EventCallBack == str; });
    if (match != AnimationCallBacks.end())
        match->OnEventCallBack.Run();
}

NW_REGISTER_RECORD(AnimationEvents) {
    c.Field("EventCallBack", &AnimationEvents::EventCallBack);
    c.Field("OnEventCallBack", &AnimationEvents::OnEventCallBack);
}

NW_REGISTER_COMPONENT(AnimationEventTriggers) {
    c.Field("AnimationCallBacks", &AnimationEventTriggers::AnimationCallBacks);
    c.Operation("EventTrigger", &AnimationEventTriggers::EventTrigger);
}

} // namespace AS
