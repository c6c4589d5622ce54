#pragma once
// A trigger zone: runs its enter and exit lists when a collider with one of its tags walks in or
// out, plus the extra lists that scene steps attach for a while.
#include "core/conditional_trigger_events.h"
#include "platform/callback_list.h"
#include "platform/component.h"
#include "platform/ref.h"

#include <string>
#include <vector>

namespace AS {

class TriggerEvents : public nw::Component {
public:
    // Visited in order and compared exactly; a tag listed twice fires twice.
    std::vector<std::string> TriggerTags{"Player"};
    nw::CallbackList OnTriggerEnterEvent;
    nw::CallbackList OnTriggerExitEvent;
    nw::Ref<ConditionalTriggerEvents> OnEnterConditionalEvents;
    nw::Ref<ConditionalTriggerEvents> OnExitConditionalEvents;

    void OnTriggerEnter(nw::Collider& other) override;
    void OnTriggerExit(nw::Collider& other) override;

    void AddOnEnterConditionalEvent(ConditionalTriggerEvents* events) { OnEnterConditionalEvents = events; }
    void AddOnExitConditionalEvent(ConditionalTriggerEvents* events) { OnExitConditionalEvents = events; }
    void RemoveOnEnterConditionalEvent() { OnEnterConditionalEvents.Reset(); }
    void RemoveOnExitConditionalEvent() { OnExitConditionalEvents.Reset(); }

private:
    void WithdrawActionButton();
};

} // namespace AS
