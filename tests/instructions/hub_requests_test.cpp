/*
 * Checks that requests made on MyManager arrive at the HUD's instruction panel and timer. The
 * tests call the hub and read the outcome from the fixture's widgets, without wiring the two
 * together themselves. A separate case builds its own engine with no HUD, to show that requests
 * then have no effect on a timer elsewhere in the scene.
 */
#include "household/my_manager.h"
#include "tests/instructions/hud_fixture.h"

namespace instructions_test {
namespace {

class HubRequests : public HudTest {
protected:
    MyManager& hub = nw::CreateObject("MyManager").Add<MyManager>();
};

TEST_F(HubRequests, ReachTheHudsInstructionPanelAndCountdown) {
    hub.MsgOnPanel("Feed the baby");
    EXPECT_TRUE(Visible(hud.PanelInstruction));
    EXPECT_EQ(Shown(hud.InstructionText), "Feed the baby");

    hub.StartTime(10);
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_TRUE(Visible(hud.TimePanel));
    hub.PauseTime();
    EXPECT_FALSE(timer.IsRunning());
    hub.ResumeTime();
    EXPECT_TRUE(timer.IsRunning());
    hub.Stoptime();
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_FALSE(Visible(hud.TimePanel));
}

TEST_F(HubRequests, TheRockPaperScissorsPanelPausesTheCountdown) {
    hub.StartTime(10);
    hud.RockPAnelActive();
    EXPECT_FALSE(timer.IsRunning());
    // The panel staying visible tells a pause from a stop, which would hide it.
    EXPECT_TRUE(Visible(hud.TimePanel));
}

TEST(HubRequestsWithoutHud, LeaveEveryOtherTimerAlone) {
    nw::Engine engine{{NESTWELL_TEST_DATA "/content", 1}};
    timeScript& unrelated = nw::CreateObject("oven timer").Add<timeScript>();
    MyManager& hub = nw::CreateObject("MyManager").Add<MyManager>();
    hub.MsgOnPanel("Nobody reads this");
    hub.StartTime(5);
    engine.RunFrames(3);
    EXPECT_FALSE(unrelated.IsRunning());
    // Started by hand so that the pause and stop requests below face a running timer they could
    // wrongly reach.
    unrelated.StartTimer(5);
    hub.PauseTime();
    hub.Stoptime();
    EXPECT_TRUE(unrelated.IsRunning());
}

} // namespace
} // namespace instructions_test
