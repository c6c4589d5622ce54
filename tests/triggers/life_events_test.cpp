/*
 * Checks components that act on an object's life cycle: callback lists run at creation, enabling,
 * start and disabling, a list run some time after enabling, and two components that destroy or
 * switch off their own object. Where a component must be configured before it wakes, it is built
 * on an inactive object from Dormant, which is then switched on. Frames are run explicitly,
 * because start calls, delays and the removal at the end of a frame wait for them.
 */
#include "core/destroy_this.h"
#include "core/disable_em.h"
#include "core/event_triggers.h"
#include "core/event_triggers_delay.h"
#include "platform/time.h"
#include "tests/triggers/zone_fixture.h"

namespace triggers_test {
namespace {

using LifeEvents = ZoneTest;

// Components are added to an inactive object, so their lists can be wired before creation.
nw::SceneObject& Dormant(const std::string& name) {
    nw::SceneObject& o = nw::CreateObject(name);
    o.SetActive(false);
    return o;
}

TEST_F(LifeEvents, EventTriggersRunAtCreationEveryEnableStartAndEveryDisable) {
    nw::SceneObject& o = Dormant("doorbell");
    auto& events = o.Add<EventTriggers>();
    Note(events.OnAwakeEvent, "awake");
    Note(events.OnEnableEvent, "enable");
    Note(events.OnStartEvent, "start");
    Note(events.OnDisableEvents, "disable");

    o.SetActive(true);
    engine.Frame(1.0f / 60);
    o.SetActive(false);
    // The second enabling brings neither awake nor start again.
    o.SetActive(true);
    engine.Frame(1.0f / 60);
    // Destroying an active object disables it first, which gives the last entry.
    nw::DestroyNow(o);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"awake", "enable", "start", "disable", "enable", "disable"}));
}

class DelayedEnable : public LifeEvents {
protected:
    EventTriggersDelay& Delayed(float seconds) {
        nw::SceneObject& o = Dormant("oven");
        auto& delayed = o.Add<EventTriggersDelay>();
        // Set before the object is switched on, because enabling starts the wait.
        delayed.EnableDelay = seconds;
        Note(delayed.OnEnableEvent, "ding");
        o.SetActive(true);
        return delayed;
    }
};

TEST_F(DelayedEnable, RunsItsListAfterTheDelayOfGameTime) {
    Delayed(1);
    // 59 frames are 0.983 seconds; the two after the pause make 1.017.
    engine.RunFrames(59, 1.0f / 60);
    EXPECT_EQ(Count("ding"), 0);
    nw::Time::SetTimeScale(0); // game time stands still
    engine.RunFrames(120, 1.0f / 60);
    EXPECT_EQ(Count("ding"), 0);
    nw::Time::SetTimeScale(1);
    engine.RunFrames(2, 1.0f / 60);
    EXPECT_EQ(Count("ding"), 1);
    engine.RunSeconds(3);
    EXPECT_EQ(Count("ding"), 1);
}

TEST_F(DelayedEnable, WithNoDelayRunsOnTheNextFrame) {
    Delayed(0);
    EXPECT_EQ(Count("ding"), 0);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(Count("ding"), 1);
}

TEST_F(DelayedEnable, IsCancelledByDisablingTheComponentOrTheObjectAndRestartsInFull) {
    EventTriggersDelay& delayed = Delayed(1);
    engine.RunSeconds(0.5f);
    delayed.SetEnabled(false);
    // The wait would have ended half a second into this run.
    engine.RunSeconds(1);
    EXPECT_EQ(Count("ding"), 0);

    delayed.SetEnabled(true);
    engine.RunSeconds(0.5f);
    delayed.Object().SetActive(false);
    delayed.Object().SetActive(true); // a fresh second from here
    // 1.4 seconds have now passed since the component was enabled again, so a wait that carried on
    // would have run its list.
    engine.RunSeconds(0.9f);
    EXPECT_EQ(Count("ding"), 0);
    engine.RunSeconds(0.2f);
    EXPECT_EQ(Count("ding"), 1);
}

TEST_F(LifeEvents, DestroythisRemovesItsObjectInTheFrameItIsCreated) {
    nw::SceneObject& o = Dormant("editor marker");
    o.Add<Destroythis>();
    // Turns false once the object is destroyed, when the plain reference o must no longer be used.
    nw::Ref<nw::SceneObject> ref(&o);
    o.SetActive(true);
    EXPECT_TRUE(ref); // removal waits for the end of the frame
    engine.Frame(1.0f / 60);
    EXPECT_FALSE(ref);
}

TEST_F(LifeEvents, DisableEmSwitchesItsObjectOffOnlyAtItsFirstStart) {
    nw::SceneObject& o = nw::CreateObject("hint");
    o.Add<disable_em>();
    EXPECT_TRUE(o.ActiveSelf()); // not at creation: at the start, before the first frame call
    engine.Frame(1.0f / 60);
    EXPECT_FALSE(o.ActiveSelf());
    // Start runs once in a component's life, so this time the object stays on.
    o.SetActive(true);
    engine.RunFrames(3, 1.0f / 60);
    EXPECT_TRUE(o.ActiveSelf());

    // An object that begins inactive is switched off the first time it is switched on.
    nw::SceneObject& late = Dormant("late hint");
    late.Add<disable_em>();
    engine.Frame(1.0f / 60);
    late.SetActive(true);
    engine.Frame(1.0f / 60);
    EXPECT_FALSE(late.ActiveSelf());
}

} // namespace
} // namespace triggers_test
