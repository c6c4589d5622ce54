#include "core/look_at_trigger.h"

#include "core/trigger_tags.h"
#include "platform/class_registry.h"
#include "platform/math.h"
#include "platform/scene_object.h"
#include "platform/time.h"

#include <algorithm>

void LookAtTrigger::OnTriggerEnter(nw::Collider& other) {
    ForEachMatchingTag(TriggerTags, other, [&] {
        for (std::size_t i = 0; i < Looker.size(); ++i)
            if (nw::Transform* looker = Looker[i].Get())
                LookAt(&other.Object().GetTransform(), *looker);
        OnTriggerEnterEvent.Run();
    });
}

void LookAtTrigger::OnTriggerExit(nw::Collider& other) {
    ForEachMatchingTag(TriggerTags, other, [&] { OnTriggerExitEvent.Run(); });
}

// The heading is measured from the zone and the blend starts from the zone's rotation, so every
// looker takes the zone's own turn towards the target, about the vertical axis only. The blend
// factor reaches 1 at any frame rate below 100 per second: in practice the turn is a snap.
// Contacts arrive inside a physics step, where DeltaTime is the fixed step; the blend takes the
// frame's scaled step instead.
void LookAtTrigger::LookAt(const nw::Transform* target, nw::Transform& looker) const {
    if (!target)
        return;
    const nw::Transform& zone = GetTransform();
    nw::Quaternion heading = nw::Quaternion::LookRotation(target->Position() - zone.Position());
    heading.x = 0;
    heading.z = 0;
    heading = heading.Normalized();
    float blend = std::min(1.0f, 100.0f * nw::Time::UnscaledDeltaTime() * nw::Time::TimeScale());
    looker.SetRotation(nw::Quaternion::Slerp(zone.Rotation(), heading, blend));
}

NW_REGISTER_COMPONENT(LookAtTrigger) {
    c.Field("TriggerTags", &LookAtTrigger::TriggerTags);
    c.Field("Looker", &LookAtTrigger::Looker);
    c.Field("OnTriggerEnterEvent", &LookAtTrigger::OnTriggerEnterEvent);
    c.Field("OnTriggerExitEvent", &LookAtTrigger::OnTriggerExitEvent);
}
