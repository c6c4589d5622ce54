/*
 * Runs a zone's callback lists for colliders with a listed tag. Each match runs the fixed list
 * first, then the conditional list if one is attached; an exit also hides the action button that
 * the zone's own object refers to.
 */
#include "core/trigger_events.h"

#include "core/button_events_assign.h"
#include "core/trigger_tags.h"
#include "platform/class_registry.h"
#include "platform/collider.h"
#include "platform/scene_object.h"
#include "platform/ui_button.h"

namespace AS {

void TriggerEvents::OnTriggerEnter(nw::Collider& other) {
    ForEachMatchingTag(TriggerTags, other, [this] {
        OnTriggerEnterEvent.Run();
        // Tested only after the fixed list has run, so a conditional list attached by one of its
        // callbacks already runs for this entry, and one removed there does not.
        if (OnEnterConditionalEvents)
            OnEnterConditionalEvents->OnEvent();
    });
}

void TriggerEvents::OnTriggerExit(nw::Collider& other) {
    ForEachMatchingTag(TriggerTags, other, [this] {
        OnTriggerExitEvent.Run();
        if (OnExitConditionalEvents)
            OnExitConditionalEvents->OnEvent();
        // Comes last, so a button that the exit lists have just shown is hidden again.
        WithdrawActionButton();
    });
}

// Leaving the zone takes back the button the zone offered, whoever bound it last.
void TriggerEvents::WithdrawActionButton() {
    if (auto* assign = Object().Get<ButtonEventsAssign>(); assign && assign->Button)
        assign->Button->Object().SetActive(false);
}

NW_REGISTER_COMPONENT(TriggerEvents) {
    c.Field("TriggerTags", &TriggerEvents::TriggerTags);
    c.Field("OnTriggerEnterEvent", &TriggerEvents::OnTriggerEnterEvent);
    c.Field("OnTriggerExitEvent", &TriggerEvents::OnTriggerExitEvent);
    c.Field("OnEnterConditionalEvents", &TriggerEvents::OnEnterConditionalEvents);
    c.Field("OnExitConditionalEvents", &TriggerEvents::OnExitConditionalEvents);
    // There is one slot for each direction: adding a list replaces the one attached before.
    c.Operation("AddOnEnterConditionalEvent", &TriggerEvents::AddOnEnterConditionalEvent);
    c.Operation("AddOnExitConditionalEvent", &TriggerEvents::AddOnExitConditionalEvent);
    c.Operation("RemoveOnEnterConditionalEvent", &TriggerEvents::RemoveOnEnterConditionalEvent);
    c.Operation("RemoveOnExitConditionalEvent", &TriggerEvents::RemoveOnExitConditionalEvent);
}

} // namespace AS
