/*
 * Runs level loading and screen fades frame by frame and checks when each step happens in game
 * time. The loading tests wait for a game manager to appear, then expect the first activity one
 * second later. The fading tests put a cover over a button and follow its alpha, whether it stops
 * taps and how often the end event fires. Fades advance only while frames run, so each check
 * follows a chosen amount of simulated time.
 */
#include "core/activity_manager.h"
#include "core/environment_scene_load_manager.h"
#include "core/fading.h"
#include "platform/scenes.h"
#include "platform/search.h"
#include "platform/time.h"
#include "platform/ui_button.h"
#include "platform/ui_canvas.h"
#include "platform/ui_graphic.h"
#include "platform/ui_input.h"
#include "tests/core/core_fixture.h"

namespace AS {
namespace {

// The start signal for the loading tests: the lookup finds nothing until the sequencer has started
// this activity.
bool FirstActivityStarted() {
    return nw::FindObject("First") != nullptr;
}

class LevelLoading : public testing::CoreTest {};

TEST_F(LevelLoading, SequencerStartsOneSecondAfterTheControllersGameManagerExists) {
    nw::Time::SetTimeScale(0); // as a mission screen leaves it
    ASSERT_TRUE(nw::Scenes::LoadNow("Level"));
    EXPECT_EQ(nw::Time::TimeScale(), 1);
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance() != nullptr; }));
    EXPECT_EQ(nw::Scenes::Loaded().size(), 2u); // the level and, added to it, the controller
    const double found = nw::Time::Now();
    ASSERT_TRUE(RunUntil(FirstActivityStarted));
    // The start can only fall on a frame boundary, so the tolerance is one and a half frames,
    // 0.025 s.
    EXPECT_NEAR(nw::Time::Now() - found, 1.0, 1.5 * dt);
    EXPECT_EQ(log.Count("First Activity Start"), 1);

    // A second load through LoadScene ends the same way: the activity is started again.
    EnvironmentSceneLoadManager::Instance()->LoadScene("NoManager");
    // The log is not cleared between the loads, so the second start brings the count to 2.
    ASSERT_TRUE(RunUntil([this] { return log.Count("First Activity Start") == 2; }));
    EXPECT_TRUE(nw::Scenes::Find("NoManager"));
}

TEST(LevelLoadingWithoutGameManager, NeverStartsTheSequencer) {
    nw::Engine engine{{NESTWELL_TEST_DATA "/core/no_manager", 1}};
    nw::LogCapture log;
    ASSERT_TRUE(nw::Scenes::LoadNow("Level"));
    // Five seconds is well past the one-second wait, so a wait that did not depend on the manager
    // would have ended by now.
    engine.RunSeconds(5, 1.0f / 60);
    EXPECT_TRUE(nw::Scenes::Find("Controller"));
    EXPECT_EQ(ActivityManager::Instance()->CurrentActivity(), nullptr);
    EXPECT_FALSE(FirstActivityStarted());
    // Once a game manager turns up, the wait of one second begins.
    nw::CreateObject("GameManager").Add<GameManager>();
    // 0.9 s and then 1.1 s in total lie on either side of the one-second wait, which counts from
    // the manager's arrival and not from the load.
    engine.RunSeconds(0.9f, 1.0f / 60);
    EXPECT_FALSE(FirstActivityStarted());
    engine.RunSeconds(0.2f, 1.0f / 60);
    EXPECT_TRUE(FirstActivityStarted());
}

// A full-screen cover on top of a button, faded by a Fading component.
class Fades : public testing::CoreTest {
protected:
    void SetUp() override {
        nw::SceneObject& canvas = nw::CreateObject("HUD");
        canvas.Add<nw::Canvas>();
        nw::SceneObject& b = nw::CreateObject("Button", &canvas.GetTransform());
        b.Add<nw::Image>();
        button = &b.Add<nw::Button>();
        // The higher sorting order puts the cover above the HUD's canvas, so a tap on the button
        // must get past it first.
        cover.Add<nw::Canvas>().sortingOrder = 10;
        cover.Add<nw::Image>();
        group = &cover.Add<nw::CanvasGroup>();
        group->blocksRaycasts = false;
        cover.SetActive(false);
        MakeFading();
    }
    void MakeFading() {
        nw::SceneObject& fadingObject = nw::CreateObject("Fading");
        // The object stays inactive so that a test can set the start flags before the component is
        // created. Activate then switches it on.
        fadingObject.SetActive(false);
        fading = &fadingObject.Add<Fading>();
        fading->Fader = nw::Ref<nw::CanvasGroup>(group);
        fading->OnFadeEnd.AddListener([this] { ++ends; });
    }
    void Activate(bool initFromGameManager, bool fadeOutOnLoad) {
        fading->InitFromGameManager = initFromGameManager;
        fading->FadeOutOnLoad = fadeOutOnLoad;
        fading->Object().SetActive(true);
    }
    // This sends a real tap, so it reports what the input system would hit and not just the
    // group's flag.
    bool Blocked() { return !nw::UI::Tap(*button); }

    nw::SceneObject& cover = nw::CreateObject("Cover");
    nw::CanvasGroup* group = nullptr;
    nw::Button* button = nullptr;
    Fading* fading = nullptr;
    int ends = 0;
};

TEST_F(Fades, FadeInWithSpeedTwoAndNoWaitCoversTheScreenWithinHalfASecond) {
    Activate(false, false);
    fading->DoFading(FadingMode::FadeIn, 2, 0);
    EXPECT_TRUE(cover.ActiveSelf());
    EXPECT_EQ(group->alpha, 0);
    EXPECT_TRUE(Blocked());
    engine.Frame(dt); // the wait of 0 resumes on the next frame, which already moves
    EXPECT_NEAR(group->alpha, 2 * dt, 1e-5f);
    // At 2 per second the alpha needs 0.5 s. With the first frame's 0.033 these further frames
    // would overshoot 1, so the exact 1 also shows that it is limited.
    engine.RunSeconds(0.5f, dt);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Blocked());
    EXPECT_TRUE(cover.ActiveSelf()); // the cover stays, no longer catching touches
}

TEST_F(Fades, SpeedZeroNeverArrivesAndBlocksUntilAnotherFadeReplacesIt) {
    Activate(false, false);
    fading->DoFading(FadingMode::FadeOut, 0, 0.5f);
    engine.RunSeconds(5, dt);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(ends, 0);
    fading->DoFadingDo(); // fade-out, speed 1, after 1 s
    // The replacement waits 1 s and then fades at 1 per second: alpha is about 0.5 at 1.5 s and 0
    // by 2.1 s. The replaced fade adds nothing to the end count.
    engine.RunSeconds(1.5f, dt);
    EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
    engine.RunSeconds(0.6f, dt);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Blocked());
}

TEST_F(Fades, ANewFadeRestartsFromItsOwnStartWithoutEndingTheOldOne) {
    Activate(false, false);
    fading->DoFading(FadingMode::FadeIn, 1, 0);
    engine.RunSeconds(0.5f, dt);
    EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
    fading->DoFading(FadingMode::FadeIn, 1, 0);
    EXPECT_EQ(group->alpha, 0);
    // By now 1.3 s have passed since the first fade began but only 0.8 s since the second. A
    // surviving first fade would already have raised the end event.
    engine.RunSeconds(0.8f, dt);
    EXPECT_EQ(ends, 0);
    engine.RunSeconds(0.3f, dt);
    EXPECT_EQ(ends, 1);

    // Time scale 0 holds the wait and the fading.
    fading->DoFading(FadingMode::FadeOut, 1, 0);
    engine.RunSeconds(0.25f, dt);
    nw::Time::SetTimeScale(0);
    const float held = group->alpha;
    engine.RunSeconds(2, dt);
    EXPECT_EQ(group->alpha, held);
    nw::Time::SetTimeScale(1);
    engine.RunSeconds(1, dt);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(ends, 2);
}

TEST_F(Fades, FadeOutOnLoadUncoversAfterOneSecondInTheBroadcastOrAtItsOwnStart) {
    for (bool fromGameManager : {true, false}) {
        SCOPED_TRACE(fromGameManager ? "broadcast" : "own start");
        nw::Ref<GameManager> gm;
        if (fromGameManager)
            gm = nw::Ref<GameManager>(&MakeGameManager());
        // The Fading from SetUp or from the previous pass goes first, so each pass has a new
        // component whose start has not yet run.
        nw::DestroyNow(fading->Object());
        MakeFading();
        Activate(fromGameManager, true);
        ends = 0;
        engine.Frame(dt); // the starts
        EXPECT_EQ(group->alpha, 1);
        engine.RunSeconds(0.9f, dt);
        EXPECT_EQ(group->alpha, 1);
        EXPECT_TRUE(Blocked());
        // The 1 s wait and the 1 s fade end at about 2 s, and this brings the total to a little
        // over 2.1 s.
        engine.RunSeconds(1.2f, dt);
        EXPECT_EQ(group->alpha, 0);
        EXPECT_EQ(ends, 1);
        // Without this the second pass would still have a manager, and the fade could not be put
        // down to the component's own start.
        if (gm)
            nw::DestroyNow(gm->Object());
    }
}

TEST_F(Fades, FadeCallStartsItsFadeOnTheSharedFading) {
    auto& call = nw::CreateObject("Call").Add<FadeCall>();
    // The Fading exists, but its object is still inactive, so there is no shared one to call.
    call.Fade(); // no active Fading yet: nothing
    EXPECT_FALSE(cover.ActiveSelf());
    Activate(false, false);
    call.Mode = FadingMode::FadeIn;
    call.Speed = 4;
    call.wait = 0;
    call.Fade();
    EXPECT_TRUE(fading->IsFading());
    engine.RunSeconds(0.3f, dt);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace AS
