/*
 * Exercises touch routing, canvas groups and sliders without real input: UI::Tap aims at a given
 * button, UI::TapAt at a point in screen fractions from 0 to 1. The fixture's listener counts
 * clicks, so tests can compare what a tap returned with what got through to the button. Steps
 * within a test build on the state left by earlier ones, so their order matters.
 */
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/ui_button.h"
#include "platform/ui_canvas.h"
#include "platform/ui_graphic.h"
#include "platform/ui_input.h"
#include "platform/ui_slider.h"

#include <gtest/gtest.h>

namespace nw {
namespace {

// A canvas with one button in the left half of the screen.
class Touches : public ::testing::Test {
protected:
    Touches() {
        canvas.Add<Canvas>().sortingOrder = 0;
        button.Add<Image>().rect = {0, 0, 0.5f, 1};
        auto& b = button.Add<Button>();
        b.onClick.AddListener([this] { ++clicks; });
        buttonRef = &b;
    }
    // The cover gets a canvas of its own, so whether it lies above the button depends on
    // `sortingOrder` against the fixture's 0.
    SceneObject& Cover(int sortingOrder) {
        SceneObject& c = CreateObject("cover");
        c.Add<Canvas>().sortingOrder = sortingOrder;
        c.Add<Image>(); // the whole screen
        return c;
    }

    // Members are built in this order: the engine must exist before CreateObject runs, and the
    // canvas before the button that takes it as parent.
    Engine engine{{NESTWELL_TEST_DATA "/content", 1}};
    SceneObject& canvas = CreateObject("canvas");
    SceneObject& button = CreateObject("button", &canvas.GetTransform());
    Button* buttonRef = nullptr;
    int clicks = 0;
};

TEST_F(Touches, ReachOnlyAnInteractableButtonInsideItsRectangle) {
    EXPECT_TRUE(UI::Tap(*buttonRef));
    EXPECT_EQ(UI::TapAt({0.75f, 0.5f}), nullptr); // outside the button
    buttonRef->interactable = false;
    EXPECT_FALSE(UI::Tap(*buttonRef));
    buttonRef->interactable = true;
    auto& group = canvas.Add<CanvasGroup>();
    group.interactable = false;
    EXPECT_FALSE(UI::Tap(*buttonRef));
    group.SetEnabled(false); // a disabled group no longer applies
    EXPECT_TRUE(UI::Tap(*buttonRef));
    button.SetActive(false);
    EXPECT_FALSE(UI::Tap(*buttonRef));
    EXPECT_EQ(clicks, 2);
}

TEST_F(Touches, AreKeptFromTheButtonByACoverOnTopThatBlocksInput) {
    SceneObject& cover = Cover(10);
    EXPECT_FALSE(UI::Tap(*buttonRef));
    // The centre of the button's rectangle: x runs from 0 to 0.5, hence 0.25.
    EXPECT_EQ(UI::RaycastAt({0.25f, 0.5f}), cover.Get<Graphic>());

    auto& group = cover.Add<CanvasGroup>();
    group.alpha = 0; // invisible still blocks
    EXPECT_FALSE(UI::Tap(*buttonRef));
    group.blocksRaycasts = false; // lets touches through
    EXPECT_TRUE(UI::Tap(*buttonRef));

    // Blocking is switched back on so that the next tap can succeed through the sorting order
    // alone.
    group.blocksRaycasts = true;
    cover.Get<Canvas>()->sortingOrder = -1; // behind the button's canvas
    EXPECT_TRUE(UI::Tap(*buttonRef));
    cover.Get<Graphic>()->raycastTarget = false;
    cover.Get<Canvas>()->sortingOrder = 10;
    EXPECT_TRUE(UI::Tap(*buttonRef));
    EXPECT_EQ(clicks, 3);
}

TEST_F(Touches, WithinOneCanvasGoToTheLaterWidget) {
    SceneObject& later = CreateObject("panel", &canvas.GetTransform());
    later.Add<Image>();
    EXPECT_FALSE(UI::Tap(*buttonRef));
    later.GetTransform().SetAsFirstSibling(); // drawn before the button now
    EXPECT_TRUE(UI::Tap(*buttonRef));
    // A graphic outside any canvas is not on screen.
    CreateObject("loose").Add<Image>();
    EXPECT_TRUE(UI::Tap(*buttonRef));
}

TEST_F(Touches, OnAChildGraphicClickTheButtonAbove) {
    SceneObject& label = CreateObject("label", &button.GetTransform());
    auto& text = label.Add<Text>();
    text.rect = {0, 0, 0.5f, 1};
    EXPECT_TRUE(UI::Tap(*buttonRef)); // texts do not catch touches by default
    text.raycastTarget = true;
    // The touch lands on the text, and the click goes up to its parent's button. TapAt clicks as
    // well as reporting, which brings the total to 2.
    EXPECT_EQ(UI::TapAt({0.25f, 0.5f}), buttonRef);
    EXPECT_EQ(clicks, 2);
}

TEST(CanvasGroups, MultiplyAlphasUpToAGroupThatIgnoresItsParents) {
    Engine engine{{NESTWELL_TEST_DATA "/content", 1}};
    SceneObject& outer = CreateObject("outer");
    SceneObject& inner = CreateObject("inner", &outer.GetTransform());
    SceneObject& leaf = CreateObject("leaf", &inner.GetTransform());
    outer.Add<CanvasGroup>().alpha = 0.5f;
    auto& innerGroup = inner.Add<CanvasGroup>();
    innerGroup.alpha = 0.5f;
    // The leaf has no group of its own: 0.5 from inner times 0.5 from outer gives 0.25.
    EXPECT_FLOAT_EQ(UI::EffectiveAlpha(leaf), 0.25f);
    outer.Get<CanvasGroup>()->interactable = false;
    EXPECT_FALSE(UI::GroupsAllowInteraction(leaf));
    innerGroup.ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(UI::EffectiveAlpha(leaf), 0.5f);
    EXPECT_TRUE(UI::GroupsAllowInteraction(leaf));
    DestroyNow(innerGroup); // a removed group no longer applies
    EXPECT_FLOAT_EQ(UI::EffectiveAlpha(leaf), 0.5f);
    // Alpha is 0.5 with either group alone, so this check is what shows that outer applies again.
    EXPECT_FALSE(UI::GroupsAllowInteraction(leaf));
}

TEST(Sliders, KeepTheValueWithinTheBounds) {
    Engine engine{{NESTWELL_TEST_DATA "/content", 1}};
    auto& slider = CreateObject("s").Add<Slider>();
    int changes = 0;
    slider.onValueChanged.AddListener([&] { ++changes; });
    struct Case {
        float min, max, set, expected;
        bool whole;
    };
    const Case cases[] = {{0, 1, 0.5f, 0.5f, false},
                          {0, 1, 1.7f, 1, false},
                          {0, 1, -3, 0, false},
                          {0, 10, 4.6f, 5, true},
                          {2, 4, 0.5f, 2, false}};
    for (const Case& c : cases) {
        slider.minValue = c.min;
        slider.maxValue = c.max;
        slider.wholeNumbers = c.whole;
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.Value(), c.expected) << c.set << " in " << c.min << ".." << c.max;
    }
    // Results run 0.5, 1, 0, 5, 2; each differs from the one before, so each set notifies. A new
    // case repeating its predecessor's result would break this count.
    EXPECT_EQ(changes, 5);
    slider.SetValue(2); // unchanged: no notification
    EXPECT_EQ(changes, 5);
    // Bounds are still 2..4 from the last case, so 9 reads as 4, and (4 - 2) / (4 - 2) gives 1.
    slider.m_Value = 9; // as a scene may store it: read back within the bounds
    EXPECT_FLOAT_EQ(slider.Value(), 4);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 1);
}

} // namespace
} // namespace nw
