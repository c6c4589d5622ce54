/*
 * Pins down when a component gets its life-cycle calls and in which order. Recorder components
 * write lines such as "r:create" to the shared Journal, and the tests compare the whole journal
 * after loading, toggling, destroying or running frames. Creation and enabling happen at once on
 * an active object, while start waits for the next frame.
 */
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/scenes.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

namespace nw {
namespace {

using Lines = std::vector<std::string>;

class Lifecycle : public ::testing::Test {
protected:
    // The journal outlives a single test, so lines from an earlier one would break the exact
    // comparisons.
    void SetUp() override { Journal().clear(); }
    Engine engine{{NESTWELL_TEST_DATA "/content", 1}};
};

TEST_F(Lifecycle, SceneRunsEveryCreationAndEnableBeforeAnyStart) {
    ASSERT_TRUE(Scenes::LoadNow("Lifecycle"));
    // The disabled component "d" is created but not enabled; the inactive object's "e" gets nothing.
    const Lines loaded{"a:create", "a:enable", "b:create", "b:enable", "d:create", "c:create", "c:enable"};
    EXPECT_EQ(Journal(), loaded);
    engine.Frame(1 / 60.f);
    Lines started = loaded;
    started.insert(started.end(), {"a:start", "b:start", "c:start"});
    EXPECT_EQ(Journal(), started);
}

TEST_F(Lifecycle, StartWaitsUntilEnabledAndRunsOnce) {
    SceneObject& o = CreateObject("o");
    auto& r = o.Add<Recorder>();
    // Disabled before its first frame, the component gets neither start nor a frame call.
    r.SetEnabled(false);
    engine.Frame(0.1f);
    EXPECT_EQ(Journal(), (Lines{"r:create", "r:enable", "r:disable"}));
    EXPECT_EQ(r.frames, 0);
    r.SetEnabled(true);
    engine.Frame(0.1f);
    // Toggling after the start adds a disable and an enable but no second start. The two enabled
    // frames give a count of 2, so the starting frame counts too.
    r.SetEnabled(false);
    r.SetEnabled(true);
    engine.Frame(0.1f);
    EXPECT_EQ(Journal(),
              (Lines{"r:create", "r:enable", "r:disable", "r:enable", "r:start", "r:disable", "r:enable"}));
    EXPECT_EQ(r.frames, 2);
}

TEST_F(Lifecycle, InactiveObjectIsCreatedOnFirstActivation) {
    SceneObject& parent = CreateObject("parent");
    parent.SetActive(false);
    // The child is active itself, but its inactive parent holds back even the create call.
    SceneObject& child = CreateObject("child", &parent.GetTransform());
    child.Add<Recorder>().label = "c";
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(Journal(), (Lines{"c:create", "c:enable"}));
    // A second round of activation repeats enable without create.
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(Journal(), (Lines{"c:create", "c:enable", "c:disable", "c:enable"}));
}

TEST_F(Lifecycle, OrdinaryDestroyWaitsForTheEndOfTheFrameImmediateDoesNot) {
    SceneObject& a = CreateObject("a");
    auto& ra = a.Add<Recorder>();
    ra.label = "a";
    SceneObject& b = CreateObject("b");
    b.Add<Recorder>().label = "b";
    Ref<SceneObject> refA(&a), refB(&b);
    // Lets both components start first, so that the cleared journal will hold nothing but the
    // destruction lines.
    engine.Frame(0.1f);
    Journal().clear();

    // Until the frame ends the object stays fully alive: its reference holds and no disable has
    // run.
    Destroy(a);
    EXPECT_TRUE(refA);
    EXPECT_TRUE(Journal().empty());
    DestroyNow(b);
    EXPECT_FALSE(refB);
    EXPECT_EQ(Journal(), (Lines{"b:disable", "b:destroy"}));
    engine.Frame(0.1f);
    EXPECT_FALSE(refA);
    EXPECT_EQ(Journal(), (Lines{"b:disable", "b:destroy", "a:disable", "a:destroy"}));
}

TEST_F(Lifecycle, FrameCallsFollowTheFixedStepAndTimeScale) {
    SceneObject& o = CreateObject("o");
    auto& r = o.Add<Recorder>();
    engine.RunFrames(10, 0.01f); // 0.1 s of game time: five physics steps
    EXPECT_EQ(r.frames, 10);
    EXPECT_EQ(r.afterFrames, 10);
    EXPECT_EQ(r.physicsSteps, 5);
    // At scale 0 the frame calls go on, from 10 to 20, while no game time builds up for physics
    // steps.
    engine.Time().timeScale = 0;
    engine.RunFrames(10, 0.01f);
    EXPECT_EQ(r.frames, 20);
    EXPECT_EQ(r.physicsSteps, 5);
}

} // namespace
} // namespace nw
