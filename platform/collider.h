#pragma once
// Colliders and trigger volumes, as the game sees the physics service.
//
// A collider is a component of a scene object and carries that object's tag. A collider flagged
// isTrigger is a volume: it does not block, it reports what enters and leaves it. The physics
// backend detects contacts and hands each one to Physics::DeliverTriggerEnter / DeliverTriggerExit,
// which call OnTriggerEnter / OnTriggerExit on the components of the volume's object. Tests
// deliver contacts through the same two calls.
#include "platform/component.h"

#include <string>
#include <string_view>

namespace nw {

class Collider : public Component {
public:
    bool isTrigger = false;

    // The tag of the collider's scene object.
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;
};

namespace Physics {
// `other` entered the trigger volume `volume`. Delivered only when `volume` is a trigger, enabled
// and active, and `other` is enabled and active and not the volume itself. Each component of the
// volume's object that is enabled at its turn gets the call, in the order they were added; the
// delivery stops when a call destroys `other` or turns the volume off.
void DeliverTriggerEnter(Collider& volume, Collider& other);
// `other` left `volume`. The same rules, except that `other` may already be disabled or inactive:
// the backend reports the exit of a collider that was switched off inside the volume.
void DeliverTriggerExit(Collider& volume, Collider& other);
} // namespace Physics

} // namespace nw
