/*
 * Pins down the scalar helpers at the places where they wrap, clamp or round. Angles are in
 * degrees. Tables hold the wrapping cases, with the input streamed into the message so that a
 * failing row can be told apart; the other checks are single calls with results worked out by
 * hand.
 */
#include "platform/math.h"

#include <gtest/gtest.h>

namespace nw {
namespace {

TEST(Mathf, DeltaAngleTakesTheShortestWayAndWraps) {
    struct Case {
        float current, target, expected;
    };
    // Results lie above -180 and up to 180. From 10 to 350 the difference 340 is more than half a
    // turn, so 360 comes off and leaves -20. An exact half turn gives +180 in either direction.
    const Case cases[] = {
        {0, 90, 90},   {90, 0, -90},     {350, 10, 20}, {10, 350, -20}, {0, 180, 180},
        {180, 0, 180}, {0, -180, 180},   {0, 540, 180}, {0, 190, -170}, {720, 0, 0},
        {-45, 45, 90}, {-170, 170, -20}, {1080, 1, 1},  {0, -359, 1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.expected, 1e-3f)
            << "DeltaAngle(" << c.current << ", " << c.target << ")";
}

TEST(Mathf, LerpAngleCrossesZeroTheShortWay) {
    // The result is not wrapped back: 350 plus half of the 20 degree difference is 360, not 0.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(10, 350, 0.5f), 0, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(0, 90, 2.0f), 90, 1e-4f); // t clamped
}

TEST(Mathf, MoveTowardsStepsByMaxDeltaAndNeverOvershoots) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 1, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -1, 0.3f), -0.3f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.9f, 1, 0.3f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(5, 1, 100), 1.0f);
    float value = 0;
    // Fourteen steps of 0.07 reach about 0.98 and the fifteenth lands on 1; the remaining steps
    // must leave it there.
    for (int i = 0; i < 20; ++i) {
        value = Mathf::MoveTowards(value, 1, 0.07f);
        ASSERT_LE(value, 1.0f);
    }
    EXPECT_EQ(value, 1.0f);
}

TEST(Mathf, InterpolationClampsWhereTheNameSaysSo) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 0.5f), 3);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, -1), 2);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 9), 1);
    // A falling range works too: (3.5 - 4) / (2 - 4) is 0.25.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(4, 2, 3.5f), 0.25f);
    // An empty range gives 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(3, 3, 3), 0);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(10, 20, 0), 10);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(10, 20, 0.5f), 15);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(10, 20, 2), 20);
    // The usual curve 3t² - 2t³ gives about 0.156 at a quarter of the way.
    EXPECT_LT(Mathf::SmoothStep(0, 1, 0.25f), 0.25f); // eases in
}

TEST(Mathf, RepeatAndPingPongWrapNegativeAndLargeValues) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // Repeat has period 3 here and PingPong 6, as it runs up and back. For 4, Repeat gives 1 and
    // PingPong is on its way down at 2; for -1 they give 2 and 1.
    const Case cases[] = {
        {0, 3, 0, 0}, {1, 3, 1, 1}, {4, 3, 1, 2}, {-1, 3, 2, 1}, {7.5f, 3, 1.5f, 1.5f}, {6, 3, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5f) << "Repeat(" << c.t << ")";
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5f) << "PingPong(" << c.t << ")";
    }
}

TEST(Mathf, RoundingSignAndComparison) {
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2); // halves go to even
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
    EXPECT_EQ(Mathf::RoundToInt(2.6f), 3);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.01f), 2);
    // Zero counts as positive, so the sign is never 0.
    EXPECT_EQ(Mathf::Sign(0), 1);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_FLOAT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::Clamp(-5, 0, 3), 0);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(0.4f), 0.4f);
}

} // namespace
} // namespace nw
