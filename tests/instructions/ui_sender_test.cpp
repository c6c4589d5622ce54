/*
 * Checks a component that moves its own object under the HUD's controls and then removes itself.
 * It waits until a GameManager exists, so the tests create one midway and look at the parent
 * before and after.
 */
#include "core/game_manager.h"
#include "core/ui_sender.h"
#include "platform/ui_canvas.h"
#include "tests/instructions/hud_fixture.h"
#include "tests/support/math_near.h"

namespace instructions_test {
namespace {

class Sender : public HudTest {
protected:
    Sender() {
        // An offset parent makes the position check meaningful: keeping the local instead of the
        // world position would put the element at (6, 7, 0).
        controls.GetTransform().SetPosition({1, 2, 0});
        hud.ControlsGroup = &controls.Add<nw::CanvasGroup>();
        element.GetTransform().SetPosition({5, 5, 0});
    }
    nw::SceneObject& controls = nw::CreateObject("Controls", &hudObject.GetTransform());
    nw::SceneObject& element = nw::CreateObject("level button");
    UISender& sender = element.Add<UISender>();
};

TEST_F(Sender, WaitsForAGameManagerThenMovesUnderTheControlsOnceAndRemovesItself) {
    engine.RunFrames(5, dt);
    EXPECT_EQ(element.GetTransform().Parent(), nullptr);

    nw::CreateObject("GameManager").Add<AS::GameManager>();
    // The Ref turns false once the component is gone; the plain reference must not be used after
    // that.
    nw::Ref<UISender> ref(&sender);
    engine.Frame(dt);
    EXPECT_EQ(element.GetTransform().Parent(), &controls.GetTransform());
    nw::ExpectNear(element.GetTransform().Position(), {5, 5, 0});
    EXPECT_FALSE(ref);

    element.GetTransform().SetParent(nullptr); // moved away again: it stays away
    engine.RunFrames(3, dt);
    EXPECT_EQ(element.GetTransform().Parent(), nullptr);
}

TEST_F(Sender, WithoutTheHudsControlsStaysWhereItIsAndStillRemovesItself) {
    hud.ControlsGroup = nullptr;
    nw::CreateObject("GameManager").Add<AS::GameManager>();
    nw::Ref<UISender> ref(&sender);
    engine.Frame(dt);
    EXPECT_EQ(element.GetTransform().Parent(), nullptr);
    EXPECT_FALSE(ref);
}

} // namespace
} // namespace instructions_test
