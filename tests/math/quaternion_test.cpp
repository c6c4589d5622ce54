/*
 * Fixes the rotation conventions that the quaternion code must keep: degrees, left-handed axes,
 * Euler turns in the order z, x, y, and products that apply their right factor first. Expected
 * values come from axis vectors turned by hand or from a second way to build the same rotation.
 * Results are mostly compared as rotations, since a quaternion and its negation mean the same
 * turn, or by what they do to a vector. Degenerate input such as zero vectors, opposite directions
 * and vertical pitch has its own cases.
 */
#include "platform/math.h"
#include "tests/math/math_expect.h"

#include <gtest/gtest.h>

namespace nw {
namespace {

const Vector3 kForward = Vector3::forward(), kBack = Vector3::back(), kUp = Vector3::up(),
              kDown = Vector3::down(), kRight = Vector3::right(), kLeft = Vector3::left();

TEST(Quaternion, EulerFollowsTheLeftHandedAxesAndTurnsZThenXThenY) {
    // Quarter and half turns carry an axis onto an axis, so a wrong sign or order gives a result
    // far outside the tolerance.
    struct Case {
        Vector3 euler, in, out;
    };
    const Case cases[] = {
        // Single axes: yaw turns forward to the right, pitch tips it down, roll lifts right to up.
        {{0, 90, 0}, kForward, kRight},
        {{0, 90, 0}, kRight, kBack},
        {{0, -90, 0}, kForward, kLeft},
        {{90, 0, 0}, kForward, kDown},
        {{90, 0, 0}, kUp, kForward},
        {{0, 0, 90}, kRight, kUp},
        {{0, 0, 90}, kUp, kLeft},
        {{0, 180, 0}, kForward, kBack},
        // Combined: each of these gives a different answer in any other order.
        {{90, 90, 0}, kRight, kBack},    // x leaves right alone, then y turns it back
        {{0, 90, 90}, kRight, kUp},      // z lifts right to up, y leaves up alone
        {{90, 0, 90}, kRight, kForward}, // z lifts right to up, x tips up forward
        {{90, 90, 90}, kRight, kRight},  // up, then forward, then right
        {{-90, 0, 90}, kForward, kUp},   // z keeps forward, x by -90 tips it up
    };
    for (const Case& c : cases)
        EXPECT_TRUE(VectorNear(Quaternion::Euler(c.euler) * c.in, c.out))
            << "Euler" << c.euler << " applied to " << c.in;
}

TEST(Quaternion, EulerEqualsTheProductOfSingleAxisTurns) {
    // The rightmost factor acts first, so z, then x, then y is written as y * x * z.
    Quaternion composed = Quaternion::AngleAxis(45, kUp) * Quaternion::AngleAxis(30, kRight) *
                          Quaternion::AngleAxis(60, kForward);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(30, 45, 60), composed));
    EXPECT_TRUE(SameRotation(Quaternion::Euler(0, 0, 0), Quaternion::identity()));
}

TEST(Quaternion, EulerAnglesRecoverTheAnglesInZeroTo360) {
    struct Case {
        Vector3 euler, expected;
    };
    // Negative angles come back with 360 added. A pitch of 120 comes back as 60 with yaw and roll
    // of 180: forward still ends up pointing down and backward.
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, 370, 0}, {0, 10, 0}},
        {{45, 135, 225}, {45, 135, 225}},
        {{300, 200, 100}, {300, 200, 100}},
        {{120, 0, 0}, {60, 180, 180}}, // past vertical: the same rotation with x within +-90
        {{0, 0, 0}, {0, 0, 0}},
        {{0, -0.0001f, 0}, {0, 359.9999f, 0}},
    };
    for (const Case& c : cases) {
        Vector3 angles = Quaternion::Euler(c.euler).EulerAngles();
        // This compares plain numbers, not angles: 0 and 359.9999 would count as far apart, so the
        // expected values must be on the right side of the wrap.
        EXPECT_TRUE(VectorNear(angles, c.expected, 2e-3f)) << "from Euler" << c.euler;
        for (float a : {angles.x, angles.y, angles.z}) {
            EXPECT_GE(a, 0.0f);
            // 360 itself is excluded, so a tiny negative angle must come back just below it or as
            // 0.
            EXPECT_LT(a, 360.0f);
        }
    }
}

// With pitch at 90 or -90, yaw and roll turn about the same vertical line and only their
// combination can be recovered. It all goes into yaw: {90, 0, 30} is the same rotation as {90,
// 330, 0}, and {-90, 50, 20} the same as {270, 70, 0}.
TEST(Quaternion, EulerAnglesStraightUpOrDownStillRebuildTheRotation) {
    for (Vector3 euler :
         {Vector3{90, 30, 0}, Vector3{90, 0, 30}, Vector3{-90, 50, 20}, Vector3{270, 10, 0}}) {
        Quaternion q = Quaternion::Euler(euler);
        Vector3 angles = q.EulerAngles();
        EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), q, 1e-4f)) << euler << " gave " << angles;
        // Roll is reported as 0 by convention, whatever roll went in.
        EXPECT_NEAR(angles.z, 0, 1e-3f);
    }
}

TEST(Quaternion, LookRotationPointsForwardAlongTheGivenDirection) {
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(kForward), Quaternion::identity()));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(kRight), Quaternion::Euler(0, 90, 0)));
    // The direction has length √2 here; it need not be unit.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation({1, 0, 1}), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(kBack), Quaternion::Euler(0, 180, 0)));
    // Looking down with the top of the head towards +z is a pitch of 90.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(kDown, kForward), Quaternion::Euler(90, 0, 0)));
    // The up hint tilts the result: looking forward with up to the left is a roll of 90.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(kForward, kLeft), Quaternion::Euler(0, 0, 90)));
    // A zero vector names no direction, so the result is no rotation.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());

    // A direction off every axis tests the general case, where only the default up hint decides
    // the roll.
    Vector3 direction{2, -1, 3};
    Quaternion q = Quaternion::LookRotation(direction);
    EXPECT_TRUE(VectorNear(q * kForward, direction.Normalized()));
    EXPECT_NEAR((q * kRight).y, 0, 1e-5f); // no roll: right stays level
    EXPECT_GT((q * kUp).y, 0);

    // Up parallel to forward: still a rotation that looks the right way.
    Quaternion straightUp = Quaternion::LookRotation(kUp);
    // Forward alone is checked, because an up hint along the view direction leaves the roll
    // undetermined.
    EXPECT_TRUE(VectorNear(straightUp * kForward, kUp));
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoAnotherTheShortWay) {
    struct Case {
        Vector3 from, to;
    };
    // The lengths of the two vectors must not matter, as with 5 and 0.1. Opposite vectors have a
    // zero cross product, so the turning axis can't come from it, yet the half turn must still be
    // right.
    const Case cases[] = {
        {kForward, kRight},
        {kUp, kForward},
        {{1, 2, 3}, {-3, 0.5f, 2}},
        {{5, 0, 0}, {0, 0, 0.1f}},
        {kForward, kBack},
        {kRight, kLeft},
        {kUp, kDown},
        {{1, 1, 1}, {-2, -2, -2}},
        {kRight, kRight},
    };
    for (const Case& c : cases) {
        Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(VectorNear(q * c.from.Normalized(), c.to.Normalized(), 1e-4f))
            << c.from << " -> " << c.to;
        // Mapping one vector onto the other would also allow an extra twist about the target; a
        // turning angle equal to the angle between the vectors rules that out.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(c.from, c.to), 0.05f);
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), kUp), Quaternion::identity());
}

TEST(Quaternion, SlerpHitsEndpointsMidpointAndTakesTheShortArc) {
    Quaternion a = Quaternion::identity(), b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0), a));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 1), b));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    // Slerp turns at an even rate: a quarter of 90 degrees is 22.5.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
    // Slerp clamps t, so 3 stops at b, while the unclamped version below goes on to twice the
    // angle.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 3), b));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2), Quaternion::Euler(0, 180, 0)));
    // The negated quaternion is the same rotation; the midpoint must not swing the long way round.
    Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
    // From 350 to 10 the short arc crosses 0, so the midpoint is no turn at all, not 180.
    EXPECT_TRUE(
        SameRotation(Quaternion::Slerp(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 10, 0), 0.5f),
                     Quaternion::identity()));
    // Nearly equal rotations still give a unit result.
    Quaternion near = Quaternion::Euler(0, 0.01f, 0);
    Quaternion mid = Quaternion::Slerp(a, near, 0.5f);
    EXPECT_NEAR(Quaternion::Dot(mid, mid), 1, 1e-5f);
}

TEST(Quaternion, LerpIsNormalizedClampedAndShortest) {
    Quaternion a = Quaternion::identity(), b = Quaternion::Euler(0, 90, 0);
    Quaternion mid = Quaternion::Lerp(a, b, 0.5f);
    // The plain average of these two has a length of only about 0.92, so the result must be scaled
    // back to 1.
    EXPECT_NEAR(Quaternion::Dot(mid, mid), 1, 1e-5f);
    // Halfway, symmetry makes Lerp agree with Slerp; at other fractions the two would differ
    // slightly.
    EXPECT_TRUE(SameRotation(mid, Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 7), b));
    Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
}

TEST(Quaternion, RotateTowardsStepsByAtMostTheGivenAngle) {
    Quaternion from = Quaternion::identity(), to = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 30), Quaternion::Euler(0, 30, 0)));
    // A step larger than the remaining 90 degrees stops at the target.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 200), to));
    // With no angle left, a step fraction of 5 / 0 must not spoil the result.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(to, to, 5), to));
    Quaternion q = from;
    // Nine steps of 10 degrees cover the 90; the tenth must stay there.
    for (int i = 0; i < 10; ++i)
        q = Quaternion::RotateTowards(q, to, 10);
    EXPECT_NEAR(Quaternion::Angle(q, to), 0, 1e-2f);
}

TEST(Quaternion, AngleAndApproximateEquality) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 90, 1e-3f);
    // The angle is measured across the wrap: 20 degrees, not 340.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 10, 0)), 20, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(10, 20, 30), Quaternion::Euler(10, 20, 30)), 0, 1e-6f);
    Quaternion q = Quaternion::Euler(10, 20, 30);
    // Equality is tolerant: a ten-thousandth of a degree passes, a whole degree doesn't.
    EXPECT_TRUE(q == Quaternion::Euler(10, 20, 30.0001f));
    EXPECT_TRUE(q != Quaternion::Euler(10, 20, 31));
}

TEST(Quaternion, InverseUndoesTheRotation) {
    // The last value is a 90 degree yaw that isn't unit length, so the inverse is also tried on
    // unnormalised input.
    for (Quaternion q :
         {Quaternion::Euler(10, 20, 30), Quaternion::Euler(-80, 170, 5), Quaternion{0, 2, 0, 2}}) {
        EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity()));
        EXPECT_TRUE(SameRotation(Quaternion::Inverse(q) * q, Quaternion::identity()));
    }
    Quaternion q = Quaternion::Euler(10, 20, 30);
    Vector3 v{1, -2, 3};
    EXPECT_TRUE(VectorNear(Quaternion::Inverse(q) * (q * v), v));
    // Yaw by 90 takes forward to right, so its inverse takes right back to forward.
    EXPECT_TRUE(VectorNear(Quaternion::Inverse(Quaternion::Euler(0, 90, 0)) * kRight, kForward));
}

TEST(Quaternion, RotatingAVectorKeepsLengthAndComposesRightToLeft) {
    // Two quarter turns about different axes don't commute, so the two products below must give
    // different vectors.
    Quaternion yaw = Quaternion::AngleAxis(90, kUp), pitch = Quaternion::AngleAxis(90, kRight);
    EXPECT_TRUE(VectorNear(yaw * kForward, kRight));
    // pitch first (forward -> down), then yaw (down stays down)
    EXPECT_TRUE(VectorNear((yaw * pitch) * kForward, kDown));
    // yaw first (forward -> right), then pitch (right stays right)
    EXPECT_TRUE(VectorNear((pitch * yaw) * kForward, kRight));
    Quaternion q = Quaternion::Euler(33, -71, 12);
    Vector3 v{3, -4, 12};
    // The length is √(9 + 16 + 144) = 13, and a rotation must not change it.
    EXPECT_NEAR((q * v).Magnitude(), 13, 1e-4f);
    // Turning by a product equals turning by its factors one after the other, right one first.
    EXPECT_TRUE(VectorNear((q * yaw) * v, q * (yaw * v), 1e-4f));
    EXPECT_EQ(Quaternion::identity() * v, v);
    // Without an axis there is nothing to turn about, so the angle is ignored.
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity());
    EXPECT_TRUE(VectorNear(Quaternion::AngleAxis(90, {0, 5, 0}) * kForward, kRight)); // axis need not be unit
}

TEST(Quaternion, NormalizedGivesUnitLengthOrIdentity) {
    // The length is 5, so the parts become 3/5 and 4/5.
    Quaternion q = Quaternion{0, 3, 0, 4}.Normalized();
    EXPECT_FLOAT_EQ(q.y, 0.6f);
    EXPECT_FLOAT_EQ(q.w, 0.8f);
    Quaternion zero{0, 0, 0, 0};
    // Length zero can't be divided out; identity stands in as a usable rotation.
    EXPECT_EQ(zero.Normalized(), Quaternion::identity());
}

} // namespace
} // namespace nw
