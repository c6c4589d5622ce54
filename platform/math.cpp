/*
 * Scalar, vector, quaternion and colour maths for the engine. Angles enter and leave in degrees
 * and are converted to radians inside. Interpolation clamps t to 0..1 except in the Unclamped
 * variants, which the clamped Vector3::Lerp and Slerp call. Several functions test for near-zero
 * lengths before dividing and return zero, the identity or their input. Callers here rely on that,
 * comparing a normalized vector with zero to detect a missing direction.
 */
#include "platform/math.h"

#include <algorithm>

namespace nw {

namespace Mathf {

float Clamp(float value, float min, float max) {
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float InverseLerp(float a, float b, float value) {
    // Equal ends would divide by zero. Reversed ends work: InverseLerp(10, 0, 7.5) is -2.5 / -10 =
    // 0.25.
    if (a == b)
        return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    // Landing on the target when it is within reach prevents overshoot. A negative maxDelta moves
    // away from it.
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + Sign(target - current) * maxDelta;
}

float Repeat(float t, float length) {
    // floor wraps negative input upwards: Repeat(-30, 360) subtracts -1 * 360 and gives 330. The
    // clamp absorbs rounding at the ends.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float DeltaAngle(float current, float target) {
    // Takes the shorter way round: from 350 to 10 gives 20, and from 10 to 350 wraps to 340 and
    // becomes -20. Exactly half a turn stays +180.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    return delta;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float PingPong(float t, float length) {
    // One period goes up and back, hence twice the length: PingPong(5, 3) is 3 - |5 - 3| = 1.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic 3t² - 2t³ is flat at both ends; t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 around 1000, while the Epsilon
    // term keeps it above zero for values near zero.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Sign(float f) {
    // Zero counts as positive, so the result is never 0.
    return f >= 0.0f ? 1.0f : -1.0f;
}

// nearbyint follows the default rounding mode, which rounds halves to even.
int RoundToInt(float f) {
    return static_cast<int>(std::nearbyint(f));
}
int FloorToInt(float f) {
    return static_cast<int>(std::floor(f));
}
int CeilToInt(float f) {
    return static_cast<int>(std::ceil(f));
}

} // namespace Mathf

// ---- Vector3 ----

Vector3 Vector3::Normalized() const {
    float mag = Magnitude();
    if (mag > 1e-5f)
        return *this / mag;
    return zero();
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 diff = target - current;
    float sqrDist = diff.SqrMagnitude();
    // Squaring would hide a negative step, so its sign is tested first; such a step moves away
    // from the target. The zero-distance test protects the division below.
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + diff / std::sqrt(sqrDist) * maxDistanceDelta;
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    float sqrMag = planeNormal.SqrMagnitude();
    if (sqrMag < 1e-15f)
        return vector;
    // Dividing by the squared length lets planeNormal have any usable length.
    return vector - planeNormal * (Dot(vector, planeNormal) / sqrMag);
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f)
        return 0.0f;
    // Rounding can push the ratio slightly past 1, where acos returns NaN.
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

// ---- Quaternion ----

namespace {

// Rotation matrix columns (the images of +x, +y, +z) to a unit quaternion.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    // Elements are named row then column, so `right` fills column 0.
    float m00 = right.x, m10 = right.y, m20 = right.z;
    float m01 = up.x, m11 = up.y, m21 = up.z;
    float m02 = forward.x, m12 = forward.y, m22 = forward.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch derives one component from a square root and divides by it for the others,
    // choosing one that is not near zero. The identity has trace 3, so s = 0.25 and w = 1. A half
    // turn about y has trace -1 and diagonal -1, 1, -1, so it takes the m11 branch with s = 4 and
    // y = 1.
    if (trace > 0.0f) {
        float s = 0.5f / std::sqrt(trace + 1.0f);
        q = {(m21 - m12) * s, (m02 - m20) * s, (m10 - m01) * s, 0.25f / s};
    } else if (m00 > m11 && m00 > m22) {
        float s = 2.0f * std::sqrt(1.0f + m00 - m11 - m22);
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = 2.0f * std::sqrt(1.0f + m11 - m00 - m22);
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = 2.0f * std::sqrt(1.0f + m22 - m00 - m11);
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

float WrapDegrees(float degrees) {
    // One correction is enough for the ±180 range of asin and atan2: -90 becomes 270. A tiny
    // negative can round to 360 when shifted, which the second test brings back to 0.
    if (degrees < 0.0f)
        degrees += 360.0f;
    if (degrees >= 360.0f)
        degrees -= 360.0f;
    return degrees == 0.0f ? 0.0f : degrees; // no -0
}

} // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    float hx = xDeg * Mathf::Deg2Rad * 0.5f, hy = yDeg * Mathf::Deg2Rad * 0.5f,
          hz = zDeg * Mathf::Deg2Rad * 0.5f;
    Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
    Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
    Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
    // The rightmost factor acts first: z, then x, then y. EulerAngles undoes this same order, so
    // the two must change together.
    return qy * qx * qz;
}

Vector3 Quaternion::EulerAngles() const {
    Quaternion q = Normalized();
    // The rotation matrix elements the y-x-z product exposes: m12 = -sin x, and the pairs below.
    float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    float sinX = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex, ey, ez;
    // Within about a quarter of a degree of ±90, cos x is almost zero and so are all four elements
    // used here, leaving atan2 nothing reliable.
    if (std::fabs(sinX) < 0.99999f) {
        float m10 = 2.0f * (q.x * q.y + q.w * q.z), m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
        float m02 = 2.0f * (q.x * q.z + q.w * q.y), m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
        ex = std::asin(sinX);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: y and z turn about the same axis, so put it all in y.
        float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z), m20 = 2.0f * (q.x * q.z - q.w * q.y);
        ex = sinX > 0 ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
        ey = std::atan2(-m20, m00);
        ez = 0.0f;
    }
    return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg),
            WrapDegrees(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.Normalized();
    // Without an axis there is no turn to describe.
    if (n == Vector3::zero())
        return identity();
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f == Vector3::zero())
        return identity();
    Vector3 r = Vector3::Cross(up, f);
    // `up` parallel to `forward` gives no sideways direction, so the shortest turn from +z is used
    // and roll is left to it.
    if (r.SqrMagnitude() < 1e-12f)
        return FromToRotation(Vector3::forward(), f);
    r = r.Normalized();
    // Up is rebuilt perpendicular to the other two, so the caller's `up` may lean towards
    // `forward`.
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.Normalized(), b = to.Normalized();
    if (a == Vector3::zero() || b == Vector3::zero())
        return identity();
    float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f)
        return identity();
    if (d <= -1.0f + 1e-6f) {
        // Opposite directions: half a turn about any axis perpendicular to `from`.
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        // The first cross product vanishes when `from` lies along x; +y is then certain to give an
        // axis.
        if (axis.SqrMagnitude() < 1e-6f)
            axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // Cross product and 1 + dot are in the ratio of the half angle's sine and cosine. At 90
    // degrees they are 1 and 1, which normalize to sin 45 and cos 45. Near 180 both approach zero,
    // hence the separate case above.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosine = Dot(a, b);
    // q and -q are the same rotation; flipping one makes the blend take the shorter arc.
    if (cosine < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    float wa, wb;
    if (cosine > 0.9995f) {
        // Nearly the same rotation: the arc is flat enough for a straight line.
        wa = 1.0f - t;
        wb = t;
    } else {
        // Below the threshold sinTheta is large enough to divide by. The limit 0.9995 corresponds
        // to rotations about 3.6 degrees apart.
        float theta = std::acos(cosine);
        float sinTheta = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Quaternion{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w}
        .Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    // Flips for the shorter arc as SlerpUnclamped does, but blends along a straight line, so the
    // turning speed is not constant over t.
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    float u = 1.0f - t, v = t * sign;
    return Quaternion{u * a.x + v * b.x, u * a.y + v * b.y, u * a.z + v * b.z, u * a.w + v * b.w}
        .Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f)
        return to;
    // With 90 degrees to go and a limit of 30, t is 1/3. The minimum stops at the target, and a
    // negative limit turns away from it.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    // The dot product is the cosine of half the angle, hence the factor 2. Rotations less than
    // about 0.16 degrees apart count as equal, which makes RotateTowards finish on the exact
    // target.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Inverse(Quaternion q) {
    float sqrNorm = Dot(q, q);
    if (sqrNorm < 1e-12f)
        return identity();
    // Dividing the conjugate by the squared length also inverts quaternions that are not unit
    // length.
    return {-q.x / sqrNorm, -q.y / sqrNorm, -q.z / sqrNorm, q.w / sqrNorm};
}

Quaternion Quaternion::Normalized() const {
    float mag = std::sqrt(Dot(*this, *this));
    if (mag < 1e-6f)
        return identity();
    return {x / mag, y / mag, z / mag, w / mag};
}

// ---- Color ----

Color Color::Lerp(Color a, Color b, float t) {
    // Alpha is blended with the same clamped t as the colour channels.
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace nw
