/*
 * Moves a collider's object under the zone on entry and out to no parent on exit, once per
 * matching tag, before the zone's callback list runs.
 */
#include "core/make_child_event.h"

#include "core/trigger_tags.h"
#include "platform/class_registry.h"
#include "platform/scene_object.h"

void MakeChildEvent::OnTriggerEnter(nw::Collider& other) {
    ForEachMatchingTag(TriggerTags, other, [&] {
        other.Object().GetTransform().SetParent(&GetTransform(), true);
        OnTriggerEnterEvent.Run();
    });
}

void MakeChildEvent::OnTriggerExit(nw::Collider& other) {
    ForEachMatchingTag(TriggerTags, other, [&] {
        // The parent held before entry is not remembered, so the object does not return to it.
        other.Object().GetTransform().SetParent(nullptr, true);
        OnTriggerExitEvent.Run();
    });
}

NW_REGISTER_COMPONENT(MakeChildEvent) {
    c.Field("TriggerTags", &MakeChildEvent::TriggerTags);
    c.Field("OnTriggerEnterEvent", &MakeChildEvent::OnTriggerEnterEvent);
    c.Field("OnTriggerExitEvent", &MakeChildEvent::OnTriggerExitEvent);
}
