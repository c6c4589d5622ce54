/*
 * Checks how a binder lends its callback list to a button for one click. The fixture provides a
 * hidden button with a scene-wired call to a recorder, so two records run side by side: the
 * fixture's journal for what the binders run, and the shared journal for the scene's own clicks. A
 * binding test makes a binder, calls AssignEvents, then taps the button or runs its click list
 * directly. The last test covers the invoker, which presses a button without any binding.
 */
#include "core/button_events_assign.h"
#include "core/button_invoker.h"
#include "core/conditional_trigger_events.h"
#include "core/ui_manager.h"
#include "platform/ui_button.h"
#include "platform/ui_canvas.h"
#include "platform/ui_graphic.h"
#include "platform/ui_input.h"
#include "tests/support/recorder.h"
#include "tests/triggers/zone_fixture.h"

namespace triggers_test {
namespace {

// A button on screen, hidden as the HUD keeps its action button, with one click wired in the scene.
class ButtonBinding : public ZoneTest {
protected:
    ButtonBinding() {
        canvas.Add<nw::Canvas>();
        buttonObject.Add<nw::Image>();
        button.onClick.AddCall(sceneWiring, "Ping");
        buttonObject.SetActive(false);
        // Removes the recorder's life-cycle entries, so that what follows counts as clicks.
        nw::Journal().clear();
    }
    AS::ButtonEventsAssign& Binder(const std::string& entry, nw::Button* bound) {
        auto& binder = nw::CreateObject(entry).Add<AS::ButtonEventsAssign>();
        binder.Button = bound;
        Note(binder.OnButtonClick, entry);
        return binder;
    }
    // Counts every journal entry, so it holds only while no frame runs: the recorder's start would
    // add one.
    int SceneClicks() const { return static_cast<int>(nw::Journal().size()); }

    // Built in this order before the constructor's body: the button object needs the canvas as its
    // parent.
    nw::SceneObject& canvas = nw::CreateObject("canvas");
    nw::SceneObject& buttonObject = nw::CreateObject("action", &canvas.GetTransform());
    nw::Button& button = buttonObject.Add<nw::Button>();
    nw::Recorder& sceneWiring = nw::CreateObject("wiring").Add<nw::Recorder>();
};

TEST_F(ButtonBinding, OffersTheButtonAndFiresOnceThenHidesIt) {
    AS::ButtonEventsAssign& pick = Binder("pick up", &button);
    pick.AssignEvents();
    EXPECT_TRUE(buttonObject.ActiveSelf());

    EXPECT_TRUE(nw::UI::Tap(button));
    EXPECT_FALSE(buttonObject.ActiveSelf());
    buttonObject.SetActive(true); // even when shown again by other means, the binding is spent
    EXPECT_TRUE(nw::UI::Tap(button));
    EXPECT_EQ(Count("pick up"), 1);
    EXPECT_EQ(SceneClicks(), 2); // the scene's own click stays wired throughout
}

TEST_F(ButtonBinding, LastBindingOfASharedButtonWins) {
    AS::ButtonEventsAssign& first = Binder("first", &button);
    AS::ButtonEventsAssign& second = Binder("second", &button);
    first.AssignEvents();
    second.AssignEvents();
    // Runs the list without a tap, so the button's visibility plays no part.
    button.onClick.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"second"}));

    journal.clear();
    first.AssignEvents(); // a binding may be made again after its click
    button.onClick.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"first"}));
}

TEST_F(ButtonBinding, RunsTheAttachedExtraListAfterItsOwnWhileAttached) {
    AS::ButtonEventsAssign& pick = Binder("pick up", &button);
    auto& step = nw::CreateObject("step").Add<ConditionalTriggerEvents>();
    Note(step.OnTriggerEvent, "step done");
    pick.AddConditionalEvent(&step);
    pick.AssignEvents();
    button.onClick.Run();
    // Detached before the second click, so the third entry stands alone, without another "step
    // done".
    pick.RemoveConditionalEvent();
    pick.AssignEvents();
    button.onClick.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"pick up", "step done", "pick up"}));
}

TEST_F(ButtonBinding, AClickAfterTheBinderIsGoneDoesNothing) {
    AS::ButtonEventsAssign& pick = Binder("pick up", &button);
    pick.AssignEvents();
    nw::DestroyNow(pick.Object());
    button.onClick.Run();
    EXPECT_TRUE(journal.empty());
    // The scene's one click proves that the list did run.
    EXPECT_EQ(SceneClicks(), 1);
}

TEST_F(ButtonBinding, TakesTheHudsActionButtonAndKeepsIt) {
    nw::SceneObject& hudObject = nw::CreateObject("HUD");
    // Inactive while it is set up, so the HUD's creation and start find the fields filled.
    hudObject.SetActive(false);
    auto& hud = hudObject.Add<AS::UIManager>();
    hud.InitFromGameManager = false;
    hud.ActionButton = &button;
    hudObject.SetActive(true);
    engine.Frame(1.0f / 60); // the HUD's start hides the action button

    AS::ButtonEventsAssign& pick = Binder("pick up", nullptr);
    pick.AssignEvents();
    EXPECT_EQ(pick.Button.Get(), &button);
    EXPECT_TRUE(buttonObject.ActiveSelf());

    nw::Button& other = nw::CreateObject("other").Add<nw::Button>();
    // The binder stored the first button it took, so a later change in the HUD does not reach it.
    hud.ActionButton = &other;
    pick.AssignEvents();
    EXPECT_EQ(pick.Button.Get(), &button);
}

TEST_F(ButtonBinding, WithoutButtonOrHudBindsNothing) {
    AS::ButtonEventsAssign& pick = Binder("pick up", nullptr);
    pick.AssignEvents();
    EXPECT_FALSE(pick.Button);
    // The scene's wired call is not counted as a listener, so zero means no binding was added.
    EXPECT_EQ(button.onClick.ListenerCount(), 0u);
}

TEST_F(ButtonBinding, InvokerPressesAHiddenOrInertButton) {
    auto& invoker = nw::CreateObject("invoker").Add<ButtonInvoker>();
    invoker.OnClickInvokeButtton(); // no button: nothing
    invoker.Button = &button;
    button.interactable = false; // and the button is hidden since the fixture
    invoker.OnClickInvokeButtton();
    EXPECT_EQ(SceneClicks(), 1);
}

} // namespace
} // namespace triggers_test
