/*
 * Gives the math tests tolerant checks whose failure messages print both values.
 */
#pragma once
// Tolerant comparisons for the math tests.
#include "platform/math.h"

#include <gtest/gtest.h>
#include <ostream>

namespace nw {

// The printing operators live in namespace nw so that argument-dependent lookup finds them from
// inside GoogleTest.
inline std::ostream& operator<<(std::ostream& os, Vector3 v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline std::ostream& operator<<(std::ostream& os, Quaternion q) {
    return os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

inline testing::AssertionResult VectorNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    if (Vector3::Distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not near " << expected;
}

// Same rotation: q and -q rotate alike, so compare up to sign.
inline testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected,
                                             float tolerance = 1e-5f) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so the
    // default tolerance accepts a difference of about half a degree.
    if (std::fabs(Quaternion::Dot(actual, expected)) >= 1.0f - tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not the rotation " << expected;
}

} // namespace nw
