/*
 * Drives the countdown through the shared HUD fixture and checks the text it writes, the panel it
 * shows and the failure callbacks it raises. Tests advance time by running engine frames, then
 * read the remaining time and the display. A counter hooked to the failure list tells how often
 * time-up was reported, which separates running, paused, stopped and expired states.
 */
#include "platform/time.h"
#include "tests/instructions/hud_fixture.h"

#include <vector>

namespace instructions_test {
namespace {

TEST(CountdownFormat, WritesWholeMinutesAndSecondsWithTwoDigitsNeverNegative) {
    struct Case {
        float seconds;
        const char* shown;
    };
    // Fractions are dropped, not rounded: 125.7 is 2 minutes and 5 whole seconds. Minutes don't
    // roll over into hours, so 6000 gives three minute digits.
    const Case cases[] = {
        {125.7f, "02:05"}, {0, "00:00"},  {-3.5f, "00:00"},   {0.99f, "00:00"},
        {59.99f, "00:59"}, {60, "01:00"}, {3599.5f, "59:59"}, {6000, "100:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatCountdown(c.seconds), c.shown) << c.seconds;
}

class Countdown : public HudTest {
protected:
    // Runs after the HudTest constructor, so the timer has already been through its first frame
    // when the listener is added.
    Countdown() {
        timer.OnFailed.AddListener([this] { ++fails; });
    }
    std::string Display() const { return timer.TextTime->text; }
    int fails = 0;
};

TEST_F(Countdown, IsTheHudsTimerFromItsStart) {
    EXPECT_EQ(hud.time.Get(), &timer);
}

TEST_F(Countdown, TwoSecondsAtSixtyFramesShowOneSecondFirstThenFailOnceTimeIsUp) {
    timer.StartTimer(2);
    EXPECT_TRUE(Visible(hud.TimePanel));
    EXPECT_TRUE(timer.TextTime->Object().ActiveSelf());

    engine.Frame(dt);
    EXPECT_EQ(Display(), "00:01");
    int frame = 1;
    // The cap of 200 frames ends the loop even if the timer never runs down.
    while (timer.Timer > 0 && frame < 200) {
        engine.Frame(dt);
        ++frame;
        EXPECT_EQ(fails, 0);
    }
    // 2 seconds at 60 frames each make 120; one frame either way allows for float rounding of
    // 1/60.
    EXPECT_NEAR(frame, 120, 1);
    EXPECT_EQ(Display(), "00:00"); // never a negative time
    // The frame that used up the time reported nothing; the first failure comes one frame later.
    engine.Frame(dt);
    EXPECT_EQ(fails, 1);
    engine.RunFrames(3, dt); // and on every frame until it is stopped
    EXPECT_EQ(fails, 4);

    timer.StopTimer();
    EXPECT_FALSE(Visible(hud.TimePanel));
    engine.RunFrames(3, dt);
    EXPECT_EQ(fails, 4);
}

TEST_F(Countdown, PausedKeepsItsDisplayAndResumesFromTheSameTime) {
    timer.StartTimer(10);
    Run(3);
    timer.TimePAuse();
    const float left = timer.Timer;
    const std::string shown = Display();
    EXPECT_EQ(shown, "00:07");
    Run(5);
    EXPECT_EQ(timer.Timer, left);
    EXPECT_EQ(Display(), shown);
    EXPECT_TRUE(Visible(hud.TimePanel));

    timer.TimeResume();
    Run(1);
    EXPECT_NEAR(timer.Timer, left - 1, 0.02f);
    EXPECT_EQ(Display(), "00:06");
}

TEST_F(Countdown, RunsOnButStandsStillWhileTimeIsStopped) {
    timer.StartTimer(0.5f);
    nw::Time::SetTimeScale(0);
    Run(5);
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(timer.Timer, 0.5f);
    EXPECT_EQ(fails, 0);
    nw::Time::SetTimeScale(1);
    Run(0.6f);
    EXPECT_GT(fails, 0);
}

TEST_F(Countdown, StartingAgainSetsANewTimeFromAnyState) {
    timer.StartTimer(1);
    Run(2);
    ASSERT_GT(fails, 0);
    timer.StopTimer();
    timer.StartTimer(30);
    EXPECT_TRUE(Visible(hud.TimePanel));
    Run(1);
    EXPECT_EQ(Display(), "00:29");

    timer.TimePAuse();
    timer.StartTimer(65);
    engine.Frame(dt);
    // One frame takes 65 to about 64.98, which shows as 1 minute and 4 seconds.
    EXPECT_EQ(Display(), "01:04");
}

TEST_F(Countdown, WithAnEmptyFailListRunsNothingAndKeepsGoing) {
    timeScript& bare = nw::CreateObject("bare timer").Add<timeScript>();
    bare.StartTimer(0.1f);
    Run(1);
    EXPECT_TRUE(bare.IsRunning());
    EXPECT_LE(bare.Timer, 0);
}

} // namespace
} // namespace instructions_test
