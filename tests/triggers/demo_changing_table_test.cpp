// Plays the demo's diaper activity headless: its instruction, its countdown and the changing
// table's trigger zone that offers the HUD's action button.
#include "core/activity_manager.h"
#include "core/game_manager.h"
#include "core/time_script.h"
#include "core/ui_manager.h"
#include "frontend/stored_setting_keys.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/scenes.h"
#include "platform/search.h"
#include "platform/stored_settings.h"
#include "platform/time.h"
#include "platform/ui_button.h"
#include "platform/ui_graphic.h"
#include "platform/ui_input.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace triggers_test {
namespace {

// Loads the demo's home scene with the diaper activity chosen and runs it up to the moment its
// instruction appears, so each test starts from there. Contacts are delivered straight to the
// table's collider, without walking the husband to it.
class ChangingTable : public ::testing::Test {
protected:
    void SetUp() override {
        // The scale is shared state; setting it keeps a value left by an earlier test out of this
        // one.
        nw::Time::SetTimeScale(1);
        // Stored before the load, so that the scene's start code finds the choice.
        SetStoredSetting(StoredSettingKeys::Activity, 3);
        ASSERT_TRUE(nw::Scenes::LoadNow("HomeLevel"));
        // The table may not be there yet when the load returns, so frames run until it appears.
        ASSERT_TRUE(RunUntil([] { return nw::FindObject("Changing Table") != nullptr; }));
        hud = AS::UIManager::Instance();
        ASSERT_NE(hud, nullptr);
        table = nw::FindObject("Changing Table")->Get<nw::Collider>();
        husband = nw::FindObject("Husband")->Get<nw::Collider>();
        ASSERT_TRUE(table && husband);
        ASSERT_TRUE(RunUntil([this] { return hud->PanelInstruction->ActiveSelf(); }));
    }
    template <class Pred> bool RunUntil(Pred done, int limit = 2000) {
        // Tests the condition before each frame, so none runs if it already holds. At this frame
        // length the default of 2000 frames is about 33 seconds of game time.
        for (int i = 0; i < limit && !done(); ++i)
            engine.Frame(dt);
        return done();
    }
    nw::SceneObject* ActionButton() const { return &hud->ActionButton->Object(); }
    std::string Countdown() const { return hud->time->TextTime->text; }

    const float dt = 1.0f / 60.0f;
    // Declaration order matters: the settings need the folder's path, and the engine, declared
    // later, is destroyed before the settings and the folder.
    nw::TempFolder data;
    nw::StoredSettingsSession settings{data.path()};
    nw::Engine engine{{NESTWELL_CONTENT_DIR, 3}};
    nw::LogCapture log;
    AS::UIManager* hud = nullptr;
    nw::Collider* table = nullptr;
    nw::Collider* husband = nullptr;
};

TEST_F(ChangingTable, GivesItsInstructionForThreeSecondsAndCountsDown) {
    EXPECT_EQ(hud->InstructionText->text, "Go to the changing table and change the diaper");
    EXPECT_FALSE(hud->InstructionBTn->interactable);
    EXPECT_TRUE(hud->TimePanel->ActiveSelf());
    engine.RunSeconds(3.05f, dt);
    EXPECT_FALSE(hud->PanelInstruction->ActiveSelf());
    // More than three of the 20 seconds are gone, so the countdown ran while the instruction was
    // still shown.
    EXPECT_EQ(Countdown(), "00:16");
}

TEST_F(ChangingTable, OffersTheActionButtonInsideAndWithdrawsItOutside) {
    EXPECT_FALSE(ActionButton()->ActiveSelf());
    nw::Physics::DeliverTriggerEnter(*table, *husband);
    EXPECT_TRUE(ActionButton()->ActiveSelf());
    nw::Physics::DeliverTriggerExit(*table, *husband);
    EXPECT_FALSE(ActionButton()->ActiveSelf());
}

TEST_F(ChangingTable, TheActionButtonCompletesTheActivityAndStopsTheCountdown) {
    engine.RunSeconds(3.5f, dt); // the instruction panel is gone
    nw::Physics::DeliverTriggerEnter(*table, *husband);
    ASSERT_TRUE(nw::UI::Tap(*hud->ActionButton));
    EXPECT_FALSE(ActionButton()->ActiveSelf());
    EXPECT_FALSE(hud->TimePanel->ActiveSelf());
    // The panel is allowed a few frames, as it need not open within the tap.
    ASSERT_TRUE(RunUntil([this] { return hud->MissionCompletePanel->ActiveSelf(); }, 10));
    EXPECT_EQ(log.Count("Change The Diaper Activity Completed"), 1);
    EXPECT_FALSE(hud->time->IsRunning());
}

TEST_F(ChangingTable, RunningOutOfTimeFailsTheActivity) {
    // 1500 frames are 25 seconds, enough for the 21 expected.
    ASSERT_TRUE(RunUntil([this] { return hud->MissionFailedPanel->ActiveSelf(); }, 60 * 25));
    EXPECT_NEAR(nw::Time::Now(), 1.0 + 20.0, 0.6); // a second after the load, then 20 seconds
    EXPECT_FALSE(hud->TimePanel->ActiveSelf());
    EXPECT_FALSE(hud->MissionCompletePanel->ActiveSelf());
}

} // namespace
} // namespace triggers_test
