#pragma once
// Binds a button, by default the HUD's shared action button, to one step of an activity: the
// binding shows the button, and its first click runs the step and hides the button again.
#include "core/conditional_trigger_events.h"
#include "platform/callback_list.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/ui_button.h"

namespace AS {

class ButtonEventsAssign : public nw::Component {
public:
    nw::Ref<nw::Button> Button; // when unset, the HUD's ActionButton is taken at the first binding
    nw::CallbackList OnButtonClick;
    nw::Ref<ConditionalTriggerEvents> ConditionalEvents;

    // Shows the button and makes this component its only run-time click handler; the last binding
    // of a shared button wins.
    void AssignEvents();
    void AddConditionalEvent(ConditionalTriggerEvents* events) { ConditionalEvents = events; }
    void RemoveConditionalEvent() { ConditionalEvents.Reset(); }

private:
    void OnClicked();
};

} // namespace AS
