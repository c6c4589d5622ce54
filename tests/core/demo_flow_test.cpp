// Plays the demo level and the controller scene headless through the engine's own scene loading.
#include "core/activity.h"
#include "core/activity_manager.h"
#include "core/game_manager.h"
#include "core/scene_data_handler.h"
#include "core/ui_manager.h"
#include "frontend/stored_setting_keys.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/scenes.h"
#include "platform/search.h"
#include "platform/stored_settings.h"
#include "platform/time.h"
#include "platform/ui_button.h"
#include "platform/ui_canvas.h"
#include "platform/ui_graphic.h"
#include "platform/ui_input.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace AS {
namespace {

nw::Button& ButtonAt(const char* path) {
    nw::SceneObject* hud = nw::FindObject("HUD");
    EXPECT_NE(hud, nullptr);
    nw::Transform* t = hud->GetTransform().Find(path);
    EXPECT_NE(t, nullptr) << path;
    return *t->Object().Get<nw::Button>();
}

class DemoFlow : public ::testing::Test {
protected:
    void SetUp() override { nw::Time::SetTimeScale(1); }
    // Runs frames until `done` holds; false after `limit` frames.
    template <class Pred> bool RunUntil(Pred done, int limit = 1000) {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            engine.Frame(dt);
        }
        return done();
    }

    nw::TempFolder data;
    nw::StoredSettingsSession settings{data.path()};
    nw::Engine engine{{NESTWELL_CONTENT_DIR, 7}};
    nw::LogCapture log;
    nw::AudioCapture audio;
    const float dt = 1.0f / 60.0f;
};

TEST_F(DemoFlow, LevelStartsItsActivityCompletesItAndMovesOnThroughTheHud) {
    SetStoredSetting(StoredSettingKeys::Coins, 10);
    ASSERT_TRUE(nw::Scenes::LoadNow("HomeLevel"));
    EXPECT_TRUE(nw::FindObject("Environment"));            // enabled at creation
    EXPECT_EQ(nw::FindObject("Warm The Feeder"), nullptr); // every activity disables itself

    // The controller scene joins; its game manager runs the broadcast at its start.
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance() != nullptr; }));
    const double loaded = nw::Time::Now();
    engine.Frame(dt);
    EXPECT_EQ(nw::Time::TargetFrameRate(), 60);
    EXPECT_EQ(nw::Scenes::Loaded().size(), 3u); // the scene table survives, the level, the controller
    UIManager* hud = UIManager::Instance();
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(nw::FindObject("ActionButton"));             // hidden by the HUD's Init in the broadcast
    EXPECT_LT(nw::FindFirst<nw::CanvasGroup>()->alpha, 0.1f); // the controls fade in from 0

    // One second of game time after the load the activity for stored number 0 starts.
    ASSERT_TRUE(RunUntil([] { return nw::FindObject("Warm The Feeder") != nullptr; }));
    EXPECT_NEAR(nw::Time::Now() - loaded, 1.0, 0.05);
    EXPECT_EQ(log.Count("Warm The Feeder Activity Start"), 1);
    EXPECT_EQ(nw::FindObject("Husband")->GetTransform().Position(), (nw::Vector3{2, 0, 1.5f}));
    EXPECT_EQ(ActivityManager::Instance()->CurrentActivity()->Object().Name(), "Warm The Feeder");

    // Its OnInit (after 0.5 s) schedules the completion 2 s later.
    ASSERT_TRUE(RunUntil([] { return nw::FindObject("MissionComplete") != nullptr; }));
    EXPECT_NEAR(nw::Time::Now() - loaded, 3.5, 0.1);
    EXPECT_EQ(log.Count("Warm The Feeder Activity Completed"), 1);
    EXPECT_EQ(nw::StoredSettings::GetInt("Hi_Ads"), 1); // the interstitial request reached the ad facade
    EXPECT_EQ(nw::StoredSettings::GetInt("Coins"), 110);
    EXPECT_EQ(nw::StoredSettings::GetInt("UnlockLevel"), 1);
    EXPECT_EQ(nw::FindObject("Reward")->Get<nw::Text>()->text, "100");
    EXPECT_EQ(nw::Time::TimeScale(), 0);
    EXPECT_FALSE(nw::FindObject("PlayerControls"));
    EXPECT_FLOAT_EQ(nw::FindObject("Ambience")->Get<nw::AudioSource>()->Volume(), 0);

    // The fade-out on load is over, so the cover lets the tap through to "Next".
    ASSERT_TRUE(nw::UI::Tap(ButtonAt("MissionComplete/Next")));
    EXPECT_EQ(nw::StoredSettings::GetInt("Activity"), 1);
    EXPECT_EQ(nw::Time::TimeScale(), 1);
    EXPECT_TRUE(nw::FindObject("Loading"));
    ASSERT_TRUE(RunUntil([] {
        return nw::Scenes::ActiveName() == "HomeLevel" && UIManager::Instance() &&
               nw::FindObject("Play With Your Wife");
    }));
    EXPECT_EQ(log.Count("Play With Your Wife Activity Start"), 1);
    EXPECT_EQ(nw::FindAll<SceneDataHandler>().size(), 1u); // the later scene's table removed itself

    // The second activity completes after 1 s; Restart replays the activity the HUD started with.
    ASSERT_TRUE(RunUntil([] { return nw::FindObject("MissionComplete") != nullptr; }));
    EXPECT_EQ(nw::StoredSettings::GetInt("Coins"), 260);
    EXPECT_EQ(nw::StoredSettings::GetInt("UnlockLevel"), 2);
    nw::StoredSettings::SetInt("Activity", 4); // changed meanwhile
    ASSERT_TRUE(nw::UI::Tap(ButtonAt("MissionComplete/Restart")));
    EXPECT_EQ(nw::StoredSettings::GetInt("Activity"), 1);
    log.Clear();
    ASSERT_TRUE(RunUntil([&] { return log.Count("Play With Your Wife Activity Start") == 1; }));
    EXPECT_EQ(nw::Time::TimeScale(), 1);
    EXPECT_EQ(audio.PlayedClips().back(), "BabyCrying");
}

} // namespace
} // namespace AS
