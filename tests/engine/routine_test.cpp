/*
 * Exercises coroutine routines and delayed calls that belong to a component. StartRoutine runs a
 * body up to its first wait, and later frames resume it once its wait is over, be it time, a
 * condition, an operation or another routine. The tests count steps through references to local
 * variables and drive the engine frame by frame. They also cover how routines end: by a stop, or
 * with the deactivation or destruction of their object.
 */
#include "platform/async_operation.h"
#include "platform/engine.h"
#include "platform/routine.h"
#include "platform/routine_scheduler.h"
#include "platform/scene_object.h"
#include "platform/time.h"
#include "tests/support/recorder.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace nw {
namespace {

// Counts its steps; each step waits the way the test asks.
Routine Steps(int& steps, float seconds) {
    for (;;) {
        ++steps;
        // The count is raised before the wait, so it is 1 as soon as the routine starts and grows
        // by one with each resume.
        co_await WaitSeconds(seconds);
    }
}

Routine RealSteps(int& steps, float seconds) {
    for (;;) {
        ++steps;
        co_await WaitRealSeconds(seconds);
    }
}

Routine Once(int& done) {
    co_await NextFrame();
    ++done;
}

class Routines : public ::testing::Test {
protected:
    Engine engine{{NESTWELL_TEST_DATA "/content", 1}};
    // Members are initialized in order of declaration: the engine must come before the object, and
    // the object before the component added to it.
    SceneObject& object = CreateObject("owner");
    Recorder& owner = object.Add<Recorder>();
};

TEST_F(Routines, RunAtOnceUpToTheFirstWait) {
    int steps = 0;
    owner.StartRoutine(Steps(steps, 1));
    EXPECT_EQ(steps, 1);
}

TEST_F(Routines, ZeroSecondWaitResumesOnTheNextFrame) {
    int steps = 0;
    // Even a zero wait gives up the current frame; otherwise this endless loop would never return.
    owner.StartRoutine(Steps(steps, 0));
    engine.Frame(0.01f);
    EXPECT_EQ(steps, 2);
    engine.Frame(0.01f);
    EXPECT_EQ(steps, 3);
}

TEST_F(Routines, GameTimeWaitsStandStillAtTimeScaleZeroRealTimeWaitsDoNot) {
    int game = 0, real = 0;
    owner.StartRoutine(Steps(game, 1));
    owner.StartRoutine(RealSteps(real, 1));
    Time::SetTimeScale(0);
    // 120 frames of 1/60 s are two real seconds, so the real-time count goes from 1 to 3. The game
    // clock has not moved, and its routine still needs a full second after the scale is restored.
    engine.RunFrames(120, 1 / 60.f);
    EXPECT_EQ(game, 1);
    EXPECT_EQ(real, 3);
    Time::SetTimeScale(1);
    engine.RunFrames(60, 1 / 60.f);
    EXPECT_EQ(game, 2);
}

TEST_F(Routines, TwoSecondsAtSixtyFramesPerSecondIsFrame120) {
    int steps = 0;
    owner.StartRoutine(Steps(steps, 2));
    // Rounding in the summed frame times must not shift the resume by a frame: 119 frames are
    // about 1.983 s, and the 120th completes the two seconds.
    engine.RunFrames(119, 1 / 60.f);
    EXPECT_EQ(steps, 1);
    engine.Frame(1 / 60.f);
    EXPECT_EQ(steps, 2);
}

TEST_F(Routines, EndWhenTheirObjectIsDeactivatedOrDestroyedAndNeverResume) {
    int a = 0, b = 0;
    auto handleA = owner.StartRoutine(Steps(a, 0));
    SceneObject& other = CreateObject("other");
    auto handleB = other.Add<Recorder>().StartRoutine(Steps(b, 0));
    engine.Frame(0.01f);
    object.SetActive(false);
    DestroyNow(other);
    EXPECT_FALSE(handleA.Running());
    EXPECT_FALSE(handleB.Running());
    // Activating the object again doesn't revive its routine; both counts stay at the 2 reached in
    // the first frame.
    object.SetActive(true);
    engine.RunFrames(5, 0.01f);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST_F(Routines, DisablingOnlyTheComponentKeepsItsRoutines) {
    int steps = 0;
    owner.StartRoutine(Steps(steps, 0));
    // Unlike deactivating the object, this leaves the routine running, so the next frame still
    // takes it to 2.
    owner.SetEnabled(false);
    engine.Frame(0.01f);
    EXPECT_EQ(steps, 2);
}

TEST_F(Routines, StopOneOrAllAndWaitForAnother) {
    int a = 0, b = 0, done = 0;
    auto ha = owner.StartRoutine(Steps(a, 0));
    owner.StartRoutine(Steps(b, 0));
    // Stopping through the handle ends this routine alone; the second one on the same owner goes
    // on.
    owner.StopRoutine(ha);
    engine.Frame(0.01f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    owner.StopAllRoutines();
    engine.Frame(0.01f);
    EXPECT_EQ(b, 2);

    auto child = owner.StartRoutine(Once(done));
    bool after = false;
    // The lambda object is gone once this statement ends, so the routine takes what it needs as
    // parameters, which live in the coroutine frame. Captures would dangle after the first wait.
    owner.StartRoutine([](RoutineHandle h, bool& flag) -> Routine {
        co_await WaitRoutine(h);
        flag = true;
    }(child, after));
    engine.Frame(0.01f);
    EXPECT_EQ(done, 1);
    engine.Frame(0.01f);
    EXPECT_TRUE(after);
}

TEST_F(Routines, ConditionWaitChecksFromTheNextFrameUntilItHolds) {
    bool open = true;
    int passed = 0;
    owner.StartRoutine([](bool& gate, int& count) -> Routine {
        // The gate is already open, yet the routine still waits for the next frame before it goes
        // on.
        co_await WaitUntil([&] { return gate; });
        ++count;
        // Closes the gate so that the second wait has to hold through the five frames until the
        // test opens it again.
        gate = false;
        co_await WaitUntil([&] { return gate; });
        ++count;
    }(open, passed));
    EXPECT_EQ(passed, 0);
    engine.Frame(0.01f);
    EXPECT_EQ(passed, 1);
    engine.RunFrames(5, 0.01f);
    EXPECT_EQ(passed, 1);
    open = true;
    engine.Frame(0.01f);
    EXPECT_EQ(passed, 2);
}

// Stands in for a scene load or a request that the test finishes by hand.
class ManualOperation : public AsyncOperation {
public:
    // Gives the test a public way to call Finish.
    void Complete() { Finish(); }
};

TEST_F(Routines, OperationWaitResumesOnceTheOperationIsDone) {
    auto op = std::make_shared<ManualOperation>();
    int passed = 0;
    owner.StartRoutine([](std::shared_ptr<AsyncOperation> wait, int& count) -> Routine {
        co_await WaitFor(wait);
        ++count;
    }(op, passed));
    engine.RunFrames(3, 0.01f);
    EXPECT_EQ(passed, 0);
    op->Complete();
    engine.Frame(0.01f);
    EXPECT_EQ(passed, 1);
}

TEST_F(Routines, ARoutineMayDestroyItsOwnObject) {
    int after = 0;
    owner.StartRoutine([](SceneObject& self, int& count) -> Routine {
        co_await NextFrame();
        // The routine's own frame must outlive this call, because the body is still executing in
        // it.
        DestroyNow(self);
        ++count; // still runs to the next wait, then ends
        co_await NextFrame();
        ++count;
    }(object, after));
    engine.RunFrames(3, 0.01f);
    EXPECT_EQ(after, 1);
}

TEST_F(Routines, RefusedOnAnInactiveObject) {
    object.SetActive(false);
    int steps = 0;
    // A refused routine doesn't run even its first step, and its handle reports that it is not
    // running.
    auto h = owner.StartRoutine(Steps(steps, 0));
    EXPECT_FALSE(h.Running());
    EXPECT_EQ(steps, 0);
}

// Counts the journal lines written when Ping runs on a recorder labelled "r". Tests clear the
// journal first, or pings from earlier ones would be counted.
int Pings() {
    return static_cast<int>(std::count(Journal().begin(), Journal().end(), "r:Ping"));
}

TEST_F(Routines, ScheduledCallsRunAfterTheirDelayAndStackUnlessCancelled) {
    Journal().clear();
    owner.ScheduleCall("Ping", 3);
    owner.ScheduleCall("Ping", 1);
    EXPECT_TRUE(owner.IsScheduled("Ping"));
    // 59 frames are just short of one second; the 60th triggers the shorter call.
    engine.RunFrames(59, 1 / 60.f);
    EXPECT_EQ(Pings(), 0);
    engine.Frame(1 / 60.f);
    EXPECT_EQ(Pings(), 1);
    owner.CancelScheduledCalls("Ping");
    EXPECT_FALSE(owner.IsScheduled("Ping"));
    // 200 more frames pass the three-second mark, so a surviving second call would show up here.
    engine.RunFrames(200, 1 / 60.f);
    EXPECT_EQ(Pings(), 1);
}

TEST_F(Routines, ScheduledCallsOfADestroyedOwnerAreDropped) {
    Journal().clear();
    owner.ScheduleCall("Ping", 0);
    // Destroys the component alone, not its object; that is enough to drop the call that was due.
    DestroyNow(owner);
    engine.RunFrames(3, 0.1f);
    EXPECT_EQ(Pings(), 0);
}

} // namespace
} // namespace nw
