#pragma once
// Shared helpers for placing and turning things and for choosing values.
#include "platform/collider.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/transform.h"

#include <limits>

namespace AS {

class ASMethods {
public:
    // Gives `target` the world position and rotation of `AlighTo` in one step.
    static void Align(nw::Transform& target, const nw::Transform& AlighTo);

    // Frame-rate independent approach: source + (target - source) * k with k = 1 - e^(-speed * dt),
    // limited to 0..1, so the result never passes the target.
    static float Damp(float source, float target, float speed, float dt);
    static nw::Vector3 Damp(nw::Vector3 source, nw::Vector3 target, float speed, float dt);

    // Turns `t` about the vertical axis only, to face `target`.
    static void LookAt(nw::Vector3 target, nw::Transform& t);
    // The same turn, eased in with the factor 1 - e^(-deltaTime * Smoothness) of this frame.
    static void LookAt(nw::Vector3 target, nw::Transform& t, float Smoothness);
    // The rotation about the vertical axis that faces from `from` towards `target`.
    static nw::Quaternion YawTowards(nw::Vector3 from, nw::Vector3 target);

    // The element nearest to `from` (the first of equally near ones), or nullptr for an empty range.
    // Elements are transforms or colliders (pointers or Refs); for a collider the result is the
    // transform of its scene object. Missing elements are skipped.
    template <class Range> static nw::Transform* GetClosestTranfrom(const Range& obj, nw::Vector3 from);
    template <class Range>
    static nw::Transform* GetClosestTranfrom(const Range& obj, const nw::Transform& from) {
        return GetClosestTranfrom(obj, from.Position());
    }

    template <class T> static T BoolCondition(bool Condition, T p, T n) { return Condition ? p : n; }

private:
    static nw::Transform* AsTransform(nw::Transform* t) { return t; }
    static nw::Transform* AsTransform(const nw::Ref<nw::Transform>& t) { return t.Get(); }
    static nw::Transform* AsTransform(nw::Collider* c) { return c ? &c->GetTransform() : nullptr; }
    static nw::Transform* AsTransform(const nw::Ref<nw::Collider>& c) { return AsTransform(c.Get()); }
};

template <class Range> nw::Transform* ASMethods::GetClosestTranfrom(const Range& obj, nw::Vector3 from) {
    nw::Transform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& element : obj) {
        nw::Transform* t = AsTransform(element);
        if (!t)
            continue;
        const float d = nw::Vector3::Distance(t->Position(), from);
        if (d < bestDistance) {
            bestDistance = d;
            best = t;
        }
    }
    return best;
}

} // namespace AS
