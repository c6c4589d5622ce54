/*
 * Checks vector arithmetic, interpolation and geometry, and closes with a short test of colours.
 * Inputs are small whole numbers or right triangles, so most results can be worked out by hand.
 * Zero-length vectors get their own checks in normalising, angles and projection, where a plain
 * formula would divide by zero.
 */
#include "platform/math.h"
#include "tests/math/math_expect.h"

#include <gtest/gtest.h>

namespace nw {
namespace {

TEST(Vector3, AxesFormALeftHandedFrame) {
    // The three products follow the cycle right, up, forward; swapping two operands would flip the
    // sign.
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
    EXPECT_EQ(-Vector3::up(), Vector3::down());
    EXPECT_EQ(Vector3::left() + Vector3::right(), Vector3::zero());
    EXPECT_EQ(Vector3::back() * -1.0f, Vector3::forward());
}

TEST(Vector3, ArithmeticAndCompoundAssignment) {
    Vector3 v{1, 2, 3};
    EXPECT_EQ(2.0f * v, (Vector3{2, 4, 6}));
    EXPECT_EQ(v / 2.0f, (Vector3{0.5f, 1, 1.5f}));
    // The steps go {2, 3, 4}, {4, 6, 8}, {4, 6, 0}, and the division gives {1, 1.5, 0}.
    v += {1, 1, 1};
    v *= 2;
    v -= {0, 0, 8};
    v /= 4;
    EXPECT_EQ(v, (Vector3{1, 1.5f, 0}));
    EXPECT_NE(v, Vector3::zero());
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {4, 5, 6}), (Vector3{4, 10, 18}));
    EXPECT_FLOAT_EQ(Vector3::Dot({1, 2, 3}, {4, 5, 6}), 32);
    EXPECT_FLOAT_EQ((Vector3{3, 4, 0}).Magnitude(), 5);
    EXPECT_FLOAT_EQ((Vector3{3, 4, 0}).SqrMagnitude(), 25);
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {1, 1, 4}), 3);
}

TEST(Vector3, NormalizedKeepsDirectionAndLeavesZeroAlone) {
    EXPECT_TRUE(VectorNear((Vector3{0, 3, 4}).Normalized(), {0, 0.6f, 0.8f}));
    EXPECT_EQ(Vector3::zero().Normalized(), Vector3::zero());
    // A vector this short is treated as zero instead of being blown up to unit length.
    EXPECT_EQ((Vector3{1e-7f, 0, 0}).Normalized(), Vector3::zero());
}

TEST(Vector3, LerpClampsAndLerpUnclampedExtrapolates) {
    Vector3 a{0, 0, 0}, b{2, 4, 6};
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), (Vector3{1, 2, 3}));
    EXPECT_EQ(Vector3::Lerp(a, b, 3), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1), a);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2), (Vector3{4, 8, 12}));
}

TEST(Vector3, MoveTowardsReachesTheTargetExactlyWithoutOvershooting) {
    Vector3 target{3, 0, 4};
    Vector3 position = Vector3::zero();
    float last = Vector3::Distance(position, target);
    // The target is 5 away. Seven steps of 0.7 cover 4.9, the eighth lands on the target, and the
    // last two must not move off it.
    for (int i = 0; i < 10; ++i) {
        position = Vector3::MoveTowards(position, target, 0.7f);
        float now = Vector3::Distance(position, target);
        // The distance has to shrink with every step until it is 0.
        ASSERT_TRUE(now < last || now == 0.0f) << now;
        ASSERT_GE(Vector3::Dot(target - position, target), 0.0f); // still short of the target
        last = now;
    }
    EXPECT_EQ(position, target);
    // One unit out of five along {3, 0, 4} is a fifth of each part.
    EXPECT_TRUE(VectorNear(Vector3::MoveTowards({0, 0, 0}, target, 1), {0.6f, 0, 0.8f}));
    EXPECT_EQ(Vector3::MoveTowards(target, target, 1), target);
}

TEST(Vector3, AngleAndProjectOnPlane) {
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::right()), 90, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), {1, 0, 1}), 45, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::back()), 180, 1e-4f);
    EXPECT_NEAR(Vector3::Angle({2, 0, 0}, {5, 0, 0}), 0, 1e-3f);
    // A zero vector has no direction, so the angle is defined as 0.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0);
    // Projection removes the part along the normal, here the height of 2.
    EXPECT_TRUE(VectorNear(Vector3::ProjectOnPlane({1, 2, 3}, Vector3::up()), {1, 0, 3}));
    EXPECT_TRUE(
        VectorNear(Vector3::ProjectOnPlane({1, 2, 3}, {0, 5, 0}), {1, 0, 3})); // normal need not be unit
    // With no normal there is no plane to project onto, and the vector comes back unchanged.
    EXPECT_EQ(Vector3::ProjectOnPlane({1, 2, 3}, Vector3::zero()), (Vector3{1, 2, 3}));
}

TEST(Color, LerpClampsAndConstantsMatchTheirNames) {
    // Black and white are both opaque, so the mix keeps alpha at 1 while the other channels meet
    // at 0.5.
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(Color::Lerp(Color::clear(), Color::red(), 2), Color::red());
    EXPECT_EQ(Color::Lerp(Color::green(), Color::blue(), -1), Color::green());
    EXPECT_EQ(Color::clear().a, 0);
    EXPECT_NE(Color::red(), Color::blue());
}

} // namespace
} // namespace nw
