#include "core/as_methods.h"

#include "platform/time.h"

#include <cmath>

namespace AS {

namespace {
float DampFactor(float speed, float dt) {
    return nw::Mathf::Clamp01(1.0f - std::exp(-speed * dt));
}
} // namespace

void ASMethods::Align(nw::Transform& target, const nw::Transform& AlighTo) {
    target.SetPositionAndRotation(AlighTo.Position(), AlighTo.Rotation());
}

float ASMethods::Damp(float source, float target, float speed, float dt) {
    return source + (target - source) * DampFactor(speed, dt);
}

nw::Vector3 ASMethods::Damp(nw::Vector3 source, nw::Vector3 target, float speed, float dt) {
    return source + (target - source) * DampFactor(speed, dt);
}

nw::Quaternion ASMethods::YawTowards(nw::Vector3 from, nw::Vector3 target) {
    nw::Quaternion q = nw::Quaternion::LookRotation(target - from, nw::Vector3::up());
    // Dropping x and z leaves the turn about the vertical axis; normalising keeps it a pure rotation
    // (without it a tilted look would also scale whatever the rotation is applied to).
    q.x = 0;
    q.z = 0;
    return q.Normalized();
}

void ASMethods::LookAt(nw::Vector3 target, nw::Transform& t) {
    t.SetRotation(YawTowards(t.Position(), target));
}

void ASMethods::LookAt(nw::Vector3 target, nw::Transform& t, float Smoothness) {
    const float k = 1.0f - std::exp(-nw::Time::DeltaTime() * Smoothness);
    t.SetRotation(nw::Quaternion::Slerp(t.Rotation(), YawTowards(t.Position(), target), k));
}

} // namespace AS
