/*
 * Follows a minute choice from the question panel through the oven information and back to normal
 * play. Pressing a choice stores the minutes and hides the question at once; the information
 * appears on the next frame and goes away after about 3 seconds, when the controls return. With a
 * scene hub present, the press also ends the microwave shot and starts a fade. AddHub builds that
 * hub only for the tests that need it, so the others show that the flow works without one.
 */
#include "core/fading.h"
#include "household/my_manager.h"
#include "platform/class_registry.h"
#include "platform/ui_canvas.h"
#include "tests/instructions/hud_fixture.h"

namespace instructions_test {
namespace {

// Stands in for the camera focus shot on the microwave: counts how often the shot is ended.
class FocusShotProbe : public nw::Component {
public:
    int ends = 0;
    void FocusEnd() { ++ends; }
};
// Registration makes FocusEnd reachable by its name as a string, so a caller need not know the
// probe's type.
NW_REGISTER_COMPONENT(FocusShotProbe) {
    c.Operation("FocusEnd", &FocusShotProbe::FocusEnd);
}

// One button: the HUD call it makes, the minutes to be stored and the exact information text.
// Lambdas without captures convert to the plain function pointer.
struct Choice {
    void (*press)(AS::UIManager&);
    int minutes;
    const char* info;
};
const Choice kChoices[] = {
    {[](AS::UIManager& hud) { hud.Oneminutes(); }, 1, "After One Minute, Take the feeder Out from the Oven"},
    {[](AS::UIManager& hud) { hud.twoMinute(); }, 2, "After Two Minutes, Take the feeder Out from the Oven"},
    {[](AS::UIManager& hud) { hud.threeminute(); }, 3,
     "After Three Minutes, Take the feeder Out from the Oven"},
};

class MinuteChoice : public HudTest {
protected:
    // The scene state hub with its fade and the microwave's focus object.
    void AddHub(bool withFocusObject) {
        nw::SceneObject& faderObject = nw::CreateObject("Fader");
        // Starts inactive, because FadeStarted takes the object becoming active as the sign of a
        // fade.
        faderObject.SetActive(false);
        fading.Fader = &faderObject.Add<nw::CanvasGroup>();
        nw::SceneObject& hubObject = nw::CreateObject("MyManager");
        hub = &hubObject.Add<MyManager>();
        auto& fade = hubObject.Add<AS::FadeCall>();
        fade.Mode = AS::FadingMode::FadeIn;
        hub->fade = &fade;
        if (withFocusObject)
            hub->FocusObj = &nw::CreateObject("MicrowaveFocus");
        // Stays null without a focus object, so tests may read shot only after AddHub(true).
        shot = withFocusObject ? &hub->FocusObj->Add<FocusShotProbe>() : nullptr;
    }
    // Needs AddHub to have run first, since that is what sets the Fader.
    bool FadeStarted() const { return fading.Fader->Object().ActiveSelf(); }

    AS::Fading& fading = nw::CreateObject("Fading").Add<AS::Fading>();
    MyManager* hub = nullptr;
    FocusShotProbe* shot = nullptr;
};

TEST_F(MinuteChoice, ChooseAsksTheQuestionAndChooseoffHidesThePanel) {
    hud.choose();
    EXPECT_TRUE(Visible(hud.StovePanel));
    EXPECT_EQ(Shown(hud.chooseText), "Choose the minute ");
    hud.chooseoff();
    EXPECT_FALSE(Visible(hud.StovePanel));
}

TEST_F(MinuteChoice, EachButtonRemembersItsMinutesAndShowsItsInformationForThreeSeconds) {
    EXPECT_EQ(hud.counter, 0);
    // The choices run in turn on the same HUD, so each pass also relies on the one before having
    // restored the focus, panels and controls.
    for (const Choice& choice : kChoices) {
        SCOPED_TRACE(choice.info);
        hud.choose();
        choice.press(hud);
        EXPECT_EQ(hud.counter, choice.minutes);
        EXPECT_FALSE(Visible(hud.StovePanel));
        EXPECT_FALSE(Visible(hud.Panelforoveninfo)); // the information waits for the next frame

        engine.Frame(dt);
        EXPECT_TRUE(hud.IsFocus());
        EXPECT_FALSE(hud.ActionBtn->Object().ActiveSelf());
        EXPECT_TRUE(Visible(hud.Panelforoveninfo));
        EXPECT_EQ(Shown(hud.afterfadetext), choice.info);
        EXPECT_FALSE(Visible(hud.PlayerControls));

        // Together with the single frame above this is about 2.97 seconds after the press; the
        // next step reaches about 3.07, past the 3 second limit.
        Run(2.95f);
        EXPECT_TRUE(Visible(hud.Panelforoveninfo));
        Run(0.1f);
        EXPECT_FALSE(Visible(hud.Panelforoveninfo));
        EXPECT_EQ(Shown(hud.afterfadetext), "");
        EXPECT_FALSE(hud.IsFocus());
        EXPECT_TRUE(Visible(hud.PlayerControls));
        EXPECT_TRUE(hud.ActionBtn->Object().ActiveSelf());
        EXPECT_EQ(Shown(hud.InstructionText), "Take the feeder out of the oven");
        EXPECT_FALSE(Visible(hud.PanelInstruction)); // written, not shown
    }
}

TEST_F(MinuteChoice, EndsTheMicrowaveShotAndFadesThroughTheSceneHub) {
    AddHub(true);
    hud.threeminute();
    // Checked before any frame runs: the shot ends and the fade starts within the press itself.
    EXPECT_EQ(shot->ends, 1);
    EXPECT_TRUE(FadeStarted());
    engine.Frame(dt);
    EXPECT_TRUE(Visible(hud.Panelforoveninfo));
}

TEST_F(MinuteChoice, WithoutTheHubsFocusObjectSkipsTheShotAndTheFadeOnly) {
    AddHub(false);
    hud.Oneminutes();
    // The hub does have a fade component here; the missing focus object alone keeps it from
    // starting.
    EXPECT_FALSE(FadeStarted());
    engine.Frame(dt);
    EXPECT_EQ(hud.counter, 1);
    EXPECT_TRUE(Visible(hud.Panelforoveninfo));
}

TEST_F(MinuteChoice, ButtonsWiredInTheSceneReachTheirOperations) {
    const char* operations[] = {"Oneminutes", "twoMinute", "threeminute"};
    for (int i = 0; i < 3; ++i) {
        nw::Button& button =
            nw::CreateObject(operations[i], &hud.StovePanel->GetTransform()).Add<nw::Button>();
        ASSERT_TRUE(button.onClick.AddCall(hud, operations[i]));
        button.onClick.Run();
        // The names are listed in order of minutes, so index i stands for i + 1 minutes.
        EXPECT_EQ(hud.counter, i + 1);
    }
}

} // namespace
} // namespace instructions_test
