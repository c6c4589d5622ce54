/*
 * Checks the core's smoothing, placement, selection and range helpers against values worked out by
 * hand. The damping, condition and range cases use plain values, while the Placement cases create
 * objects in a live engine and hand their transforms to the helper. Results are read back straight
 * after the call. The smoothed turn also needs a frame beforehand, because its step depends on the
 * frame's delta time.
 */
#include "core/as_methods.h"
#include "core/min_max.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/scene_object.h"
#include "platform/time.h"

#include <gtest/gtest.h>
#include <vector>

namespace AS {
namespace {

TEST(Damp, ApproachesTheTargetWithoutPassingIt) {
    struct Case {
        float speed, dt, expected;
    };
    // source 2, target 10: k = 1 - e^(-speed * dt)
    const Case cases[] = {{0, 1, 2},                            // no movement at all
                          {5, 0, 2},                            // nor without time
                          {1, 1, 2 + 8 * (1 - std::exp(-1.f))}, // part of the way
                          {1000, 1, 10},                        // all of it, never beyond
                          {-3, 1, 2}};                          // k limited to 0..1
    // With speed 1 and dt 1, k is 1 - e^-1, about 0.632, so the value moves from 2 to about 7.06.
    // Speed and dt go into the message because the loop alone would not show which case failed.
    for (const Case& c : cases)
        EXPECT_NEAR(ASMethods::Damp(2.f, 10.f, c.speed, c.dt), c.expected, 1e-5f) << c.speed << " " << c.dt;
    const nw::Vector3 v = ASMethods::Damp(nw::Vector3{0, 0, 0}, nw::Vector3{4, -8, 2}, 1, 1);
    const float k = 1 - std::exp(-1.f);
    EXPECT_NEAR(v.x, 4 * k, 1e-5f);
    EXPECT_NEAR(v.y, -8 * k, 1e-5f);
    EXPECT_NEAR(v.z, 2 * k, 1e-5f);
}

class Placement : public ::testing::Test {
protected:
    nw::Transform& Make(nw::Vector3 position) {
        nw::Transform& t = nw::CreateObject("t").GetTransform();
        t.SetPosition(position);
        return t;
    }
    nw::Engine engine{{NESTWELL_TEST_DATA "/core/content", 1}};
};

TEST_F(Placement, LookAtTurnsAboutTheVerticalAxisOnly) {
    nw::Transform& t = Make({0, 0, 0});
    const nw::Vector3 targets[] = {{5, 10, 5}, {5, -10, 5}, {0, 3, -2}, {-1, 0, 0}};
    // t is not turned back between targets, so each turn starts from the heading the previous one
    // left.
    for (nw::Vector3 target : targets) {
        ASMethods::LookAt(target, t);
        const nw::Vector3 forward = t.Forward();
        EXPECT_NEAR(forward.y, 0, 1e-5f); // no tilt, whatever the height of the target
        EXPECT_NEAR(forward.Magnitude(), 1, 1e-5f);
        const nw::Vector3 flat = nw::Vector3{target.x, 0, target.z}.Normalized();
        EXPECT_NEAR(nw::Vector3::Dot(forward, flat), 1, 1e-4f) << target.x << "," << target.z;
    }
}

TEST_F(Placement, SmoothLookAtMovesByTheFramesFactor) {
    nw::Transform& t = Make({0, 0, 0});
    engine.Frame(0.1f);
    const float smoothness = 5;
    ASMethods::LookAt({1, 0, 0}, t, smoothness); // 90 degrees away
    // The factor comes from the engine's own delta time. At 0.1 s and smoothness 5 it is about
    // 0.393, which is about 35.4 of the 90 degrees.
    const float k = 1 - std::exp(-nw::Time::DeltaTime() * smoothness);
    EXPECT_NEAR(t.EulerAngles().y, 90 * k, 0.01f);
}

TEST_F(Placement, AlignCopiesWorldPositionAndRotation) {
    nw::Transform& parent = Make({10, 0, 0});
    // The parent's offset and turn make local and world values differ: written as a local
    // position, (1, 2, 3) would land at (13, 2, -1) in the world.
    parent.SetRotation(nw::Quaternion::Euler(0, 90, 0));
    nw::Transform& child = nw::CreateObject("child", &parent).GetTransform();
    nw::Transform& to = Make({1, 2, 3});
    to.SetRotation(nw::Quaternion::Euler(0, 30, 0));
    ASMethods::Align(child, to);
    EXPECT_NEAR(nw::Vector3::Distance(child.Position(), {1, 2, 3}), 0, 1e-4f);
    EXPECT_TRUE(child.Rotation() == to.Rotation());
}

TEST_F(Placement, ClosestTransformPrefersTheFirstOfEquallyNearOnes) {
    nw::Transform& a = Make({2, 0, 0});
    nw::Transform& b = Make({-2, 0, 0});
    nw::Transform& c = Make({0, 5, 0});
    EXPECT_EQ(ASMethods::GetClosestTranfrom(std::vector<nw::Transform*>{}, nw::Vector3{}), nullptr);
    // a and b are both 2 away and c is 5 away, so list order decides between a and b. The next
    // check swaps them to show it.
    EXPECT_EQ(ASMethods::GetClosestTranfrom(std::vector<nw::Transform*>{&c, &a, &b}, nw::Vector3{}), &a);
    EXPECT_EQ(ASMethods::GetClosestTranfrom(std::vector<nw::Transform*>{&c, &b, &a}, nw::Vector3{}), &b);
    nw::Transform& from = Make({0, 4, 0});
    EXPECT_EQ(ASMethods::GetClosestTranfrom(std::vector<nw::Transform*>{&a, &b, &c}, from), &c);
    // Scene references: a destroyed element is passed over.
    std::vector<nw::Ref<nw::Transform>> refs{nw::Ref<nw::Transform>(&c), nw::Ref<nw::Transform>(&b)};
    nw::DestroyNow(c.Object());
    EXPECT_EQ(ASMethods::GetClosestTranfrom(refs, from), &b);
}

TEST_F(Placement, ClosestColliderGivesItsObjectsTransform) {
    nw::Transform& near = Make({1, 0, 0});
    nw::Transform& far = Make({9, 0, 0});
    nw::Collider& nearCollider = near.Object().Add<nw::Collider>();
    nw::Collider& farCollider = far.Object().Add<nw::Collider>();
    EXPECT_EQ(
        ASMethods::GetClosestTranfrom(std::vector<nw::Collider*>{&farCollider, &nearCollider}, Make({})),
        &near);
    EXPECT_EQ(ASMethods::GetClosestTranfrom(std::vector<nw::Collider*>{}, nw::Vector3{}), nullptr);
}

TEST(BoolCondition, PicksByTheCondition) {
    EXPECT_EQ(ASMethods::BoolCondition(true, 1.5f, 2.5f), 1.5f);
    EXPECT_EQ(ASMethods::BoolCondition(false, 1.5f, 2.5f), 2.5f);
    int p = 0, n = 0;
    // Both ints hold 0, so the pointers are told apart by address and not by what they point to.
    EXPECT_EQ(ASMethods::BoolCondition(false, &p, &n), &n);
}

TEST(MinMax, ClampsAndDrawsWithinTheBounds) {
    const MinMax range(2, 4);
    EXPECT_EQ(range.Clamp(1), 2);
    EXPECT_EQ(range.Clamp(5), 4);
    EXPECT_EQ(range.Clamp(3.5f), 3.5f);
    nw::Random::Seed(3);
    for (int i = 0; i < 200; ++i) {
        const float v = range.RandomValue();
        EXPECT_GE(v, 2);
        EXPECT_LE(v, 4);
    }
    // An empty span must give exactly its one value.
    EXPECT_EQ(MinMax(3, 3).RandomValue(), 3);
}

} // namespace
} // namespace AS
