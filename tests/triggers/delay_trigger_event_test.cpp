/*
 * Checks a countdown that runs a callback list when its time is up. Without a timer text it simply
 * waits; with one it shows the remaining seconds, hides the text at the end, and takes its first
 * step within the call that starts it. The tests advance game time through the engine and count
 * "go" in the journal, often stopping just short of the end and then just past it.
 */
#include "core/delay_trigger_event.h"
#include "core/trigger_events.h"
#include "platform/time.h"
#include "platform/ui_graphic.h"
#include "tests/triggers/zone_fixture.h"

#include <algorithm>

namespace triggers_test {
namespace {

class DelayedEvent : public ZoneTest {
protected:
    DelayedEvent() { Note(delay.Events, "go"); }
    void WithTimerText() { delay.TimerText = &timer.Add<nw::Text>(); }
    // Only valid after WithTimerText, since the text component is added there.
    nw::Text& Timer() { return *timer.Get<nw::Text>(); }

    nw::SceneObject& timer = nw::CreateObject("timer text");
    DelayTriggerEvent& delay = nw::CreateObject("countdown").Add<DelayTriggerEvent>();
};

TEST_F(DelayedEvent, WithoutTimerTextWaitsTheTimeOfGameTime) {
    engine.Frame(1.0f / 60);
    delay.TriggerEvent(0);
    EXPECT_EQ(Count("go"), 0); // a wait of 0 still ends on the next frame
    engine.Frame(1.0f / 60);
    EXPECT_EQ(Count("go"), 1);

    delay.TriggerEvent(2.4f);
    engine.RunSeconds(2.35f);
    EXPECT_EQ(Count("go"), 1);
    engine.RunSeconds(0.1f);
    EXPECT_EQ(Count("go"), 2);
}

TEST_F(DelayedEvent, WithTimerTextAndNoTimeRunsWithinTheCall) {
    WithTimerText();
    engine.Frame(1.0f / 60);
    delay.TriggerEvent(0);
    EXPECT_EQ(Count("go"), 1);
    EXPECT_FALSE(timer.ActiveSelf());
}

TEST_F(DelayedEvent, CountsDownOnScreenWholeSecondsRoundedThenHidesAndRuns) {
    WithTimerText();
    timer.SetActive(false);
    engine.Frame(1.0f / 60);
    delay.TriggerEvent(2.4f);
    EXPECT_TRUE(timer.ActiveSelf());
    EXPECT_EQ(Timer().text, "2"); // 2.38 left after the first step, not 3
    EXPECT_EQ(Count("go"), 0);

    engine.RunSeconds(2.35f);
    EXPECT_EQ(Count("go"), 0);
    // About 0.03 seconds are left, which rounds to 0 although the count still runs.
    EXPECT_EQ(Timer().text, "0");
    engine.RunSeconds(0.1f);
    EXPECT_EQ(Count("go"), 1);
    EXPECT_FALSE(timer.ActiveSelf());
}

TEST_F(DelayedEvent, ShowsACountOfThreeAsThreeTwoOneZero) {
    WithTimerText();
    engine.Frame(1.0f / 60);
    std::vector<std::string> shown;
    delay.TriggerEvent(3);
    shown.push_back(Timer().text);
    // The count takes about 180 frames; the limit of 400 ends the loop if the list does not run.
    while (Count("go") == 0 && shown.size() < 400) {
        engine.Frame(1.0f / 60);
        if (timer.ActiveSelf())
            shown.push_back(Timer().text);
    }
    auto frames = [&](const char* text) { return std::count(shown.begin(), shown.end(), text); };
    // Rounding to the nearest second shows 3 from 3.0 down to 2.5, half a second or 30 frames,
    // while 2 and 1 last 60 frames each and 0 gets the last 30.
    EXPECT_NEAR(frames("3"), 30, 1);
    EXPECT_NEAR(frames("2"), 60, 1);
    EXPECT_NEAR(frames("1"), 60, 1);
    EXPECT_NEAR(frames("0"), 30, 1);
    EXPECT_EQ(shown.front(), "3");
    EXPECT_EQ(shown.back(), "0");
    EXPECT_FALSE(timer.ActiveSelf());
    EXPECT_EQ(Count("go"), 1);
}

TEST_F(DelayedEvent, CountsTheFramesTimeWhenAZonesContactStartsIt) {
    WithTimerText();
    nw::SceneObject& zone = Volume();
    zone.Add<AS::TriggerEvents>().OnTriggerEnterEvent.AddListener([this] { delay.TriggerEvent(0.02f); });
    // At 200 frames per second the physics step of 0.02 s comes every fourth frame; counting that step
    // would end the count inside the contact.
    EnterDuringPhysicsStep(zone, Walker("Player"), 1.0f / 200);
    EXPECT_EQ(Count("go"), 0);
    engine.Frame(1.0f / 200);
    EXPECT_EQ(Count("go"), 0);
    engine.RunFrames(4, 1.0f / 200);
    EXPECT_EQ(Count("go"), 1);
}

TEST_F(DelayedEvent, StandsStillWhileTimeIsStopped) {
    WithTimerText();
    engine.Frame(1.0f / 60);
    delay.TriggerEvent(1);
    nw::Time::SetTimeScale(0);
    engine.RunSeconds(5);
    EXPECT_EQ(Count("go"), 0);
    // One step of 1/60 was taken in the call, and the remaining 0.98 still shows as 1.
    EXPECT_EQ(Timer().text, "1");
    nw::Time::SetTimeScale(1);
    engine.RunSeconds(1.1f);
    EXPECT_EQ(Count("go"), 1);
}

TEST_F(DelayedEvent, StartsAnIndependentCountForEveryCall) {
    // The case without text goes first, because the text stays attached once it is added.
    for (bool withText : {false, true}) {
        SCOPED_TRACE(withText ? "with timer text" : "without timer text");
        journal.clear();
        if (withText)
            WithTimerText();
        delay.TriggerEvent(1);
        engine.RunSeconds(0.5f);
        delay.TriggerEvent(1);
        engine.RunSeconds(0.6f);
        // At 1.1 seconds the first count is over, while the second, begun at 0.5, ends at about
        // 1.5.
        EXPECT_EQ(Count("go"), 1);
        engine.RunSeconds(0.5f);
        EXPECT_EQ(Count("go"), 2);
    }
}

TEST_F(DelayedEvent, EndsWithItsObject) {
    WithTimerText();
    delay.TriggerEvent(1);
    delay.TriggerEvent(0.5f);
    delay.Object().SetActive(false);
    // Switching the object on again does not revive either count.
    delay.Object().SetActive(true);
    engine.RunSeconds(2);
    EXPECT_EQ(Count("go"), 0);
}

} // namespace
} // namespace triggers_test
