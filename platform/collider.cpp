/*
 * Turns a detected contact into calls on the components of a trigger volume's object.
 * DeliverTriggerEnter and DeliverTriggerExit share one loop, Deliver; they differ in the member
 * function they pass and in the enter call's extra demand that the other collider be active. The
 * tag queries are answered by the owning scene object.
 */
#include "platform/collider.h"

#include "platform/class_registry.h"
#include "platform/scene_object.h"

#include <vector>

namespace nw {

const std::string& Collider::Tag() const {
    return Object().Tag();
}

bool Collider::CompareTag(std::string_view tag) const {
    return Object().CompareTag(tag);
}

namespace {

bool VolumeListens(const Collider& volume) {
    return volume.isTrigger && !volume.IsDestroyed() && volume.IsActiveAndEnabled();
}

void Deliver(Collider& volume, Collider& other, void (Component::*call)(Collider&)) {
    if (!VolumeListens(volume) || other.IsDestroyed() || &other == &volume)
        return;
    // A call may add, remove or destroy components; visit the components as they stood.
    std::vector<Ref<Component>> receivers;
    // Held as Refs, so a receiver destroyed by an earlier call reads as null at its turn.
    for (const auto& c : volume.Object().Components())
        receivers.emplace_back(c.get());
    Ref<Collider> otherRef(&other);
    for (const Ref<Component>& receiver : receivers) {
        // Tested again before each receiver, because the previous call may have changed either
        // collider.
        if (!otherRef || !VolumeListens(volume))
            return;
        if (Component* c = receiver.Get(); c && c->IsActiveAndEnabled())
            (c->*call)(other);
    }
}

} // namespace

namespace Physics {

void DeliverTriggerEnter(Collider& volume, Collider& other) {
    if (!other.IsActiveAndEnabled())
        return;
    Deliver(volume, other, &Component::OnTriggerEnter);
}

void DeliverTriggerExit(Collider& volume, Collider& other) {
    Deliver(volume, other, &Component::OnTriggerExit);
}

} // namespace Physics

NW_REGISTER_COMPONENT(Collider) {
    c.Field("isTrigger", &Collider::isTrigger);
}

} // namespace nw
