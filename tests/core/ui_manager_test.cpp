/*
 * Drives the HUD through focus, pause, mission screens, activity changes and scene loads, and
 * checks the panels, time scale, sound and stored settings it leaves behind. The fixture builds a
 * HUD with its references filled in, a player with an input component and a game manager. Most
 * tests first run one frame, because the manager's broadcast in that frame runs the HUD's Init.
 * Panel switches are read right after the call, while alpha fades and scene loads need further
 * frames. The last test runs a HUD with no references and no manager.
 */
#include "characters/controller_input_manager.h"
#include "core/scene_data_handler.h"
#include "core/ui_manager.h"
#include "household/my_manager.h"
#include "platform/audio.h"
#include "platform/scenes.h"
#include "platform/time.h"
#include "platform/ui_button.h"
#include "platform/ui_canvas.h"
#include "platform/ui_graphic.h"
#include "platform/ui_slider.h"
#include "tests/core/core_fixture.h"

#include <set>
#include <string>

namespace AS {
namespace {

// A HUD with every reference set, as the controller scene has it.
class Hud : public testing::CoreTest {
protected:
    nw::SceneObject& Panel(const char* name, bool active) {
        nw::SceneObject& o = nw::CreateObject(name, &hudObject.GetTransform());
        o.SetActive(active);
        return o;
    }
    template <class T> nw::Ref<T> Widget(const char* name) {
        return nw::Ref<T>(&nw::CreateObject(name, &hudObject.GetTransform()).Add<T>());
    }
    void SetUp() override {
        // Focus switches this component's CanControl, so the player needs it before the broadcast
        // looks for it.
        husband.Add<ControllerInputManager>();
        gm.Player = nw::Ref<nw::SceneObject>(&husband);
        hudObject.SetActive(false); // references first, as a scene file sets them before creation
        hud = &hudObject.Add<UIManager>();
        hud->ControlsGroup = Widget<nw::CanvasGroup>("Controls");
        hud->HUDIndicatorGroup = Widget<nw::CanvasGroup>("Indicators");
        hud->ActionButton = Widget<nw::Button>("ActionButton");
        hud->MissionRewardTxt = Widget<nw::Text>("Reward");
        hud->LoadingSlider = Widget<nw::Slider>("Bar");
        hud->LoadingText = Widget<nw::Text>("Percent");
        hud->MissionCompletePanel = nw::Ref<nw::SceneObject>(&Panel("MissionComplete", false));
        hud->Loading = nw::Ref<nw::SceneObject>(&Panel("Loading", false));
        hud->Pausepanel = nw::Ref<nw::SceneObject>(&Panel("Pause", false));
        hud->PlayerControls = nw::Ref<nw::SceneObject>(&Panel("PlayerControls", true));
        hud->CarControls = nw::Ref<nw::SceneObject>(&Panel("CarControls", false));
        hud->forFocusControls = nw::Ref<nw::SceneObject>(&Panel("FocusControls", false));
        hud->RockPaperScissorPanel = nw::Ref<nw::SceneObject>(&Panel("RockPaperScissors", false));
        hud->BeginBtn = nw::Ref<nw::SceneObject>(&Panel("Begin", true));
        hudObject.SetActive(true);
    }
    // Gives the HUD a scene table; entry i names the scene for activity i.
    void MakeSceneTable() {
        auto& table = nw::CreateObject("SceneTable").Add<SceneDataHandler>();
        // Entries 0, 2 and 4 name one scene and 1 and 3 the other, so the scene that ends up
        // active shows which kind of entry was used. The five entries cover activities 0 to 4, and
        // a larger number lies outside the table.
        table.sceneData = {{"NoManager"}, {"MainMenu"}, {"NoManager"}, {"MainMenu"}, {"NoManager"}};
    }
    // An unset or destroyed reference counts as not shown. ActiveSelf is the object's own switch,
    // so the state of its parent plays no part.
    bool Shown(const nw::Ref<nw::SceneObject>& o) const { return o && o->ActiveSelf(); }

    // Created before the player and the HUD, so its start, and with it the broadcast, comes first
    // in the opening frame.
    GameManager& gm = MakeGameManager();
    nw::SceneObject& husband = nw::CreateObject("Husband");
    nw::SceneObject& hudObject = nw::CreateObject("HUD");
    UIManager* hud = nullptr;
};

TEST_F(Hud, ControlsAreInvisibleAtTheStartAndFadeInOverOneSecond) {
    engine.Frame(dt); // the broadcast runs the HUD's Init
    EXPECT_FALSE(hud->ActionButton->Object().ActiveSelf());
    EXPECT_NEAR(hud->ControlsGroup->alpha, dt, 1e-4f); // from 0, moved by this frame's tick
    // One frame has already moved the alpha, so this brings the total to 0.5 s. The tolerance of
    // 0.02 is slightly more than one frame's step of 0.0167.
    engine.RunSeconds(0.5f - dt, dt);
    EXPECT_NEAR(hud->ControlsGroup->alpha, 0.5f, 0.02f);
    engine.RunSeconds(0.6f, dt);
    EXPECT_EQ(hud->ControlsGroup->alpha, 1);

    // Focus fades both groups out, each from its own alpha, and stands still at time scale 0.
    hud->HUDIndicatorGroup->alpha = 0.3f;
    hud->Focus(true);
    // Both groups lose 1 per second: in 0.25 s one goes from 1 to 0.75 and the other from 0.3 to
    // 0.05. They keep their difference and do not jump to a common value.
    engine.RunSeconds(0.25f, dt);
    EXPECT_NEAR(hud->ControlsGroup->alpha, 0.75f, 0.02f);
    EXPECT_NEAR(hud->HUDIndicatorGroup->alpha, 0.05f, 0.02f);
    nw::Time::SetTimeScale(0);
    const float frozen = hud->ControlsGroup->alpha;
    engine.RunFrames(30, dt);
    EXPECT_EQ(hud->ControlsGroup->alpha, frozen);
}

TEST_F(Hud, FocusHidesAndFreezesThePlayersControls) {
    engine.Frame(dt);
    auto* input = husband.Get<ControllerInputManager>();
    hud->Focus(true);
    // No frame runs between these calls, so the controls must be switched within Focus itself and
    // not when the fade ends.
    EXPECT_TRUE(hud->IsFocus());
    EXPECT_FALSE(input->CanControl);
    EXPECT_FALSE(hud->ControlsGroup->interactable);
    EXPECT_FALSE(Shown(hud->PlayerControls));
    hud->Focus(false);
    EXPECT_TRUE(input->CanControl);
    EXPECT_TRUE(hud->ControlsGroup->interactable);
    EXPECT_TRUE(Shown(hud->PlayerControls));
}

TEST_F(Hud, MissionScreensStopTimeAndSilenceTheSceneAndResumeRunsBehindThem) {
    nw::SceneObject& hubObject = nw::CreateObject("Hub");
    auto& ambience = hubObject.Add<nw::AudioSource>();
    auto& hub = hubObject.Add<MyManager>();
    // The HUD reaches the scene's sound through this manager, so the source must be set here for
    // the mission screen to silence it.
    hub.GamePlayAudioSource = nw::Ref<nw::AudioSource>(&ambience);
    engine.Frame(dt);
    nw::StoredSettings::SetInt("Coins", 5);
    hud->MissionComplete(25);
    // A second completion adds its reward again, 5 + 25 + 40 = 70, while the text shows only the
    // latest reward, 40.
    hud->MissionComplete(40);
    EXPECT_EQ(nw::StoredSettings::GetInt("Coins"), 70);
    EXPECT_EQ(hud->MissionRewardTxt->text, "40");
    EXPECT_TRUE(Shown(hud->MissionCompletePanel));
    EXPECT_TRUE(hud->IsFocus());
    EXPECT_EQ(nw::Time::TimeScale(), 0);
    EXPECT_EQ(ambience.Volume(), 0);

    hud->Resume();
    EXPECT_EQ(nw::Time::TimeScale(), 1);
    EXPECT_EQ(ambience.Volume(), 1);
    EXPECT_TRUE(Shown(hud->MissionCompletePanel)); // nothing hides the mission screens
    EXPECT_TRUE(hud->IsFocus());
}

TEST_F(Hud, PauseStopsTimeShowsItsPanelAndRequestsAnAdResumeUndoesIt) {
    engine.Frame(dt);
    hud->Pause();
    EXPECT_TRUE(hud->isPause);
    EXPECT_EQ(nw::Time::TimeScale(), 0);
    EXPECT_TRUE(Shown(hud->Pausepanel));
    EXPECT_EQ(nw::StoredSettings::GetInt("Hi_Ads"), 1); // the interstitial request went out
    hud->CheckForPause();                               // re-applies the pause
    // Each ad request flips this value, so the return to 0 shows that re-applying the pause sent a
    // second request.
    EXPECT_EQ(nw::StoredSettings::GetInt("Hi_Ads"), 0);
    hud->Resume();
    EXPECT_FALSE(hud->isPause);
    EXPECT_FALSE(Shown(hud->Pausepanel));
    EXPECT_EQ(nw::Time::TimeScale(), 1);
    // Time is stopped here without a pause. As isPause is false, CheckForPause has to set the
    // scale back to 1.
    nw::Time::SetTimeScale(0);
    hud->CheckForPause();
    EXPECT_EQ(nw::Time::TimeScale(), 1);
}

TEST_F(Hud, NextCountsUpToFourThenDrawsOneOfTheFirstFour) {
    engine.Frame(dt);
    nw::StoredSettings::SetInt("Activity", 3);
    hud->Next();
    // Below 4 the number simply goes up by one, so 3 gives 4. From 4 upwards the next number is
    // drawn from 0 to 3.
    EXPECT_EQ(nw::StoredSettings::GetInt("Activity"), 4);
    std::set<int> drawn;
    // Starts from 4 and from a number above it, ten times each. No seed is set, but twenty equal
    // draws are so unlikely that more than one distinct value can be expected. No scene table
    // exists, so Next loads nothing and the same HUD serves for every round.
    for (int from : {4, 7, 4, 7, 4, 7, 4, 7, 4, 7, 4, 7, 4, 7, 4, 7, 4, 7, 4, 7}) {
        nw::StoredSettings::SetInt("Activity", from);
        hud->Next();
        drawn.insert(nw::StoredSettings::GetInt("Activity"));
    }
    EXPECT_GE(*drawn.begin(), 0);
    EXPECT_LE(*drawn.rbegin(), 3);
    EXPECT_GT(drawn.size(), 1u);
    EXPECT_FALSE(Shown(hud->Loading)); // without a scene table no load starts
}

TEST_F(Hud, RestartGoesBackToTheActivityStoredWhenTheHudStarted) {
    MakeSceneTable();
    // Must be stored before the first frame, because that is when the HUD remembers the number for
    // Restart.
    nw::StoredSettings::SetInt("Activity", 1);
    engine.Frame(dt);
    nw::StoredSettings::SetInt("Activity", 4);
    hud->Restart();
    EXPECT_EQ(nw::StoredSettings::GetInt("Activity"), 1);
    // Entry 1 is "MainMenu" and entry 4 is "NoManager", so the active scene shows that the
    // remembered number was used and not the changed one.
    ASSERT_TRUE(RunUntil([] { return nw::Scenes::ActiveName() == "MainMenu"; }));
}

TEST_F(Hud, LoadingPanelShowsTheProgressUntilTheNewSceneReplacesTheHud) {
    MakeSceneTable();
    engine.Frame(dt);
    nw::Time::SetTimeScale(0);
    nw::StoredSettings::SetInt("Activity", 0);
    // The references are copied because the HUD and its fields are destroyed with the old scene. A
    // reference tests false once its target is gone, which the checks below rely on.
    nw::Ref<nw::CanvasGroup> controls = hud->ControlsGroup;
    // Taken while the group still exists, since the object can no longer be reached through the
    // group once that component is removed.
    nw::Ref<nw::SceneObject> controlsObject(&controls->Object());
    nw::Ref<nw::Slider> bar = hud->LoadingSlider;
    nw::Ref<nw::Text> text = hud->LoadingText;
    nw::Ref<UIManager> self(hud);

    hud->Next();            // activity 1: "MainMenu"
    EXPECT_FALSE(controls); // the controls' group is removed, their object stays
    EXPECT_TRUE(controlsObject);
    EXPECT_EQ(nw::Time::TimeScale(), 1);
    EXPECT_TRUE(Shown(hud->Loading));
    EXPECT_EQ(bar->Value(), 0); // updated in the frame the load starts
    EXPECT_EQ(text->text, "0%");
    engine.Frame(dt); // the load reports 0.45
    // The load reports at most 0.9 before the new scene takes over, so progress is divided by 0.9:
    // 0.45 gives 0.5 and 0.9 gives a full bar.
    EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
    EXPECT_EQ(text->text, "50%");
    engine.Frame(dt); // 0.9
    EXPECT_FLOAT_EQ(bar->Value(), 1);
    EXPECT_EQ(text->text, "100%");
    engine.Frame(dt);
    EXPECT_EQ(nw::Scenes::ActiveName(), "MainMenu");
    EXPECT_FALSE(self); // the HUD went with its scene
}

TEST_F(Hud, HomeLoadsTheMainMenuAndNumbersOutsideTheTableLoadNothing) {
    MakeSceneTable();
    engine.Frame(dt);
    // Set after the first frame, so the HUD still remembers 0 as its starting activity.
    nw::StoredSettings::SetInt("Activity", 9);
    hud->LoaderScene();
    EXPECT_FALSE(Shown(hud->Loading)); // 9 is outside the table: no load
    hud->Restart();                    // the HUD started with 0, which the table has: this one loads
    EXPECT_TRUE(Shown(hud->Loading));
    // Restart has begun loading entry 0, "NoManager", so ending up in "MainMenu" is the work of
    // this call.
    hud->Home();
    ASSERT_TRUE(RunUntil([] { return nw::Scenes::ActiveName() == "MainMenu"; }));
}

TEST_F(Hud, ControlSetAndRockPaperScissorsSwitches) {
    engine.Frame(dt);
    hud->OffPlayerControls();
    EXPECT_FALSE(Shown(hud->PlayerControls));
    EXPECT_TRUE(Shown(hud->CarControls));
    hud->ONPlayerControls();
    EXPECT_TRUE(Shown(hud->PlayerControls));
    EXPECT_FALSE(Shown(hud->CarControls));
    // The steps build on each other: the player's controls are showing at this point, and this
    // call hides them without bringing up the car's.
    hud->OffMainPlayerBtns();
    EXPECT_FALSE(Shown(hud->PlayerControls));
    EXPECT_FALSE(Shown(hud->CarControls));
    hud->ForFocusControlsOn();
    EXPECT_TRUE(Shown(hud->forFocusControls));
    hud->ForFocusControlsOff();
    EXPECT_FALSE(Shown(hud->forFocusControls));

    hud->RockPAnelActive();
    EXPECT_TRUE(Shown(hud->RockPaperScissorPanel));
    EXPECT_TRUE(hud->IsFocus());
    EXPECT_FALSE(Shown(hud->BeginBtn));
    hud->BeginButton();
    EXPECT_TRUE(Shown(hud->BeginBtn));
    hud->RockPAnelDeactive();
    EXPECT_FALSE(Shown(hud->RockPaperScissorPanel));
    EXPECT_FALSE(hud->IsFocus());
    // The controls were hidden before the game panel opened, and releasing the focus shows them
    // again.
    EXPECT_TRUE(Shown(hud->PlayerControls));
}

TEST_F(Hud, RateUsOpensTheStorePageFromTheBuildSettings) {
    hud->RateUS();
    EXPECT_EQ(log.Count("Open link: https://store.example.com/app?id=com.example.household"), 1);
}

TEST(HudWithoutItsReferences, EveryOperationSkipsWhatIsMissing) {
    nw::Engine engine{{NESTWELL_TEST_DATA "/core/content", 1}};
    auto& hud = nw::CreateObject("HUD").Add<UIManager>();
    engine.Frame(0.1f); // no game manager: the Init meant for its broadcast never runs
    hud.Focus(true);
    hud.MissionComplete(3);
    hud.MissionFailed();
    hud.Pause();
    hud.Resume();
    hud.OffPlayerControls();
    hud.RockPAnelActive();
    hud.SkipLevel();
    hud.CurrentFail();
    hud.Next();
    // Further frames let the HUD's per-frame work run without its references too. Some of the
    // calls above stop time, so the final scale of 1 shows that none of them left it stopped.
    engine.RunFrames(5, 0.1f);
    EXPECT_EQ(nw::Time::TimeScale(), 1);
}

} // namespace
} // namespace AS
