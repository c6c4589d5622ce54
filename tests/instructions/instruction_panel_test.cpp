/*
 * Checks how long an instruction stays on the HUD and what its hiding leaves behind. Each InfoText
 * call writes the text, shows the panel and schedules a hide 3 seconds of game time later. These
 * schedules are independent, so a newer instruction neither cancels nor extends an older one. A
 * final case runs the same calls on a HUD with no widgets attached.
 */
#include "platform/time.h"
#include "tests/instructions/hud_fixture.h"

namespace instructions_test {
namespace {

using InstructionPanel = HudTest;

TEST_F(InstructionPanel, ShowsTheTextForThreeSecondsWithItsButtonInert) {
    hud.InfoText("Go to the kitchen");
    EXPECT_TRUE(Visible(hud.PanelInstruction));
    EXPECT_EQ(Shown(hud.InstructionText), "Go to the kitchen");
    EXPECT_FALSE(hud.InstructionBTn->interactable);

    // The checks at 2.9 and 3.05 seconds bracket the 3 second deadline without depending on the
    // exact frame.
    Run(2.9f);
    EXPECT_TRUE(Visible(hud.PanelInstruction));
    Run(0.15f);
    EXPECT_FALSE(Visible(hud.PanelInstruction));
    EXPECT_TRUE(hud.InstructionBTn->interactable);
    EXPECT_EQ(Shown(hud.InstructionText), "Go to the kitchen"); // the text stays for the next show
}

TEST_F(InstructionPanel, ASecondInstructionIsHiddenByTheFirstOnesSchedule) {
    hud.InfoText("Pick up the baby");
    Run(2);
    hud.InfoText("Put the baby in the cot");
    EXPECT_EQ(Shown(hud.InstructionText), "Put the baby in the cot");
    Run(0.95f);
    EXPECT_TRUE(Visible(hud.PanelInstruction));
    Run(0.1f); // 3 seconds after the first call
    EXPECT_FALSE(Visible(hud.PanelInstruction));

    // The time is now about 3.05. The second call came at 2, so its hide is due at 5: still
    // visible at 4.95, hidden at 5.05.
    hud.ShowInsturction(); // shown again: the second call's hide, 2 seconds on, still comes due
    Run(1.9f);
    EXPECT_TRUE(Visible(hud.PanelInstruction));
    Run(0.1f);
    EXPECT_FALSE(Visible(hud.PanelInstruction));
}

TEST_F(InstructionPanel, StaysWhileGameTimeStandsStill) {
    hud.InfoText("Paused");
    nw::Time::SetTimeScale(0);
    Run(10);
    EXPECT_TRUE(Visible(hud.PanelInstruction));
    nw::Time::SetTimeScale(1);
    // The ten stopped seconds counted for nothing, so the full 3 seconds are still to run.
    Run(3.05f);
    EXPECT_FALSE(Visible(hud.PanelInstruction));
}

TEST_F(InstructionPanel, IsReachedFromACallbackListByItsRegisteredNames) {
    nw::CallbackList list;
    ASSERT_TRUE(list.AddCall(hud, "InfoText", std::string("Open the fridge")));
    list.Run();
    EXPECT_TRUE(Visible(hud.PanelInstruction));
    EXPECT_EQ(Shown(hud.InstructionText), "Open the fridge");
}

TEST(InstructionPanelWithoutWidgets, DoesNothingVisibleAndKeepsRunning) {
    nw::Engine engine{{NESTWELL_TEST_DATA "/content", 1}};
    auto& hud = nw::CreateObject("bare HUD").Add<AS::UIManager>();
    hud.InfoText("Nobody reads this");
    hud.choose();
    hud.twoMinute();
    // Long enough for the 3 second schedules to come due with no widgets present.
    engine.RunSeconds(4);
    EXPECT_EQ(hud.counter, 2);
}

} // namespace
} // namespace instructions_test
