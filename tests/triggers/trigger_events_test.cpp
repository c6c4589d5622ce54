/*
 * Drives trigger zones with simulated contacts and checks which callback lists run, in what order
 * and how often. A test builds a volume with a tag list, adds a tagged walker and hands enter or
 * exit contacts straight to the volume's collider, with no frames run in between. Listeners push
 * words into the fixture's journal, which the tests then compare or count. Later tests cover a
 * button hidden on leaving, a disabled component and a zone built from a template.
 */
#include "core/button_events_assign.h"
#include "core/conditional_trigger_events.h"
#include "core/trigger_events.h"
#include "platform/templates.h"
#include "tests/support/recorder.h"
#include "tests/triggers/zone_fixture.h"

namespace triggers_test {
namespace {

class TriggerZone : public ZoneTest {
protected:
    // Each call builds a new volume and repoints `zone` at it. Earlier volumes stay in the scene
    // but get no further contacts, since Enter and Exit act on the volume passed to them.
    AS::TriggerEvents& Zone(std::vector<std::string> tags) {
        zone = &Volume();
        auto& events = zone->Add<AS::TriggerEvents>();
        events.TriggerTags = std::move(tags);
        Note(events.OnTriggerEnterEvent, "enter");
        Note(events.OnTriggerExitEvent, "exit");
        return events;
    }
    ConditionalTriggerEvents& Extra(const std::string& entry) {
        auto& extra = nw::CreateObject(entry).Add<ConditionalTriggerEvents>();
        Note(extra.OnTriggerEvent, entry);
        return extra;
    }
    static nw::Button& MakeButton(const std::string& name) {
        return nw::CreateObject(name).Add<nw::Button>();
    }

    // Null until Zone() runs, so a test must call that before dereferencing it.
    nw::SceneObject* zone = nullptr;
};

TEST_F(TriggerZone, FiresOncePerMatchingEntryOfItsTags) {
    struct Case {
        std::vector<std::string> tags;
        std::string walkerTag;
        int fires;
    };
    const Case cases[] = {
        {{"Player"}, "Player", 1},  {{"Player", "Player"}, "Player", 2}, // a tag listed twice fires twice
        {{"Player"}, "player", 0},                                       // exact, case-sensitive comparison
        {{"Player"}, "Player ", 0}, {{"AI", "Player"}, "Player", 1},     {{}, "Player", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.walkerTag + " against " + std::to_string(c.tags.size()) + " tags");
        // The journal outlives a case: without clearing, the second case would count 1 + 2 = 3
        // enters instead of 2.
        journal.clear();
        Zone(c.tags);
        nw::Collider& walker = Walker(c.walkerTag);
        Enter(*zone, walker);
        EXPECT_EQ(Count("enter"), c.fires);
        Exit(*zone, walker);
        EXPECT_EQ(Count("exit"), c.fires);
    }
}

TEST_F(TriggerZone, ListensForPlayerByDefault) {
    EXPECT_EQ(AS::TriggerEvents{}.TriggerTags, std::vector<std::string>{"Player"});
}

TEST_F(TriggerZone, RunsAttachedExtraListsAfterItsOwnUntilDetachedOrReplaced) {
    AS::TriggerEvents& events = Zone({"Player", "Player"});
    nw::Collider& player = Walker("Player");
    events.AddOnEnterConditionalEvent(&Extra("first step"));
    events.AddOnExitConditionalEvent(&Extra("leave step"));

    // Two matching tags give two full passes, each running the zone's own list and then the
    // attached one.
    Enter(*zone, player);
    Exit(*zone, player);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter", "first step", "enter", "first step", "exit",
                                                 "leave step", "exit", "leave step"}));

    journal.clear();
    events.AddOnEnterConditionalEvent(&Extra("second step")); // replaces the first
    events.RemoveOnExitConditionalEvent();
    // One matching tag now, so one pass per contact. A "first step" in the journal would mean the
    // replacement was added beside the old list, a "leave step" that detaching failed.
    events.TriggerTags = {"Player"};
    Enter(*zone, player);
    Exit(*zone, player);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter", "second step", "exit"}));

    journal.clear();
    events.RemoveOnEnterConditionalEvent();
    Enter(*zone, player);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter"}));
}

TEST_F(TriggerZone, SkipsAnExtraListWhoseObjectIsGone) {
    AS::TriggerEvents& events = Zone({"Player"});
    ConditionalTriggerEvents& extra = Extra("step");
    events.AddOnEnterConditionalEvent(&extra);
    // Destroyed at once while still attached, so the zone meets a dead attachment on entry; its
    // own list must still run.
    nw::DestroyNow(extra.Object());
    Enter(*zone, Walker("Player"));
    EXPECT_EQ(journal, (std::vector<std::string>{"enter"}));
}

TEST_F(TriggerZone, LeavingHidesTheActionButtonEvenWhenAnotherBindingTookItMeanwhile) {
    Zone({"Player"});
    auto& offer = zone->Add<AS::ButtonEventsAssign>();
    nw::Button& action = MakeButton("action");
    offer.Button = &action;
    offer.AssignEvents();
    // Another step binds the same shared button while the player stands in the zone.
    auto& other = nw::CreateObject("elsewhere").Add<AS::ButtonEventsAssign>();
    other.Button = &action;
    other.AssignEvents();
    // Guards the last check: a button already hidden by the second binding would make it pass
    // without any exit.
    ASSERT_TRUE(action.Object().ActiveSelf());

    nw::Collider& player = Walker("Player");
    Exit(*zone, Walker("AI")); // not a listed tag: the button stays
    EXPECT_TRUE(action.Object().ActiveSelf());
    Exit(*zone, player);
    EXPECT_FALSE(action.Object().ActiveSelf());
}

TEST_F(TriggerZone, LeavingWithAnUnboundButtonBindingHidesNothing) {
    Zone({"Player"});
    zone->Add<AS::ButtonEventsAssign>(); // no button yet, and no HUD to take one from
    nw::Button& unrelated = MakeButton("unrelated");
    Exit(*zone, Walker("Player"));
    EXPECT_EQ(Count("exit"), 1);
    EXPECT_TRUE(unrelated.Object().ActiveSelf());
}

TEST_F(TriggerZone, IgnoresContactsWhileItsComponentIsDisabled) {
    AS::TriggerEvents& events = Zone({"Player"});
    events.SetEnabled(false);
    nw::Collider& player = Walker("Player");
    Enter(*zone, player);
    // Enabled again before leaving: the exit is reported although its enter was missed, so the two
    // need not pair up.
    events.SetEnabled(true);
    Exit(*zone, player);
    EXPECT_EQ(journal, (std::vector<std::string>{"exit"}));
}

TEST_F(TriggerZone, WiredInATemplateRunsItsListsAndTheAttachedStep) {
    nw::SceneObject* made = nw::InstantiateTemplate("TriggerZone");
    ASSERT_NE(made, nullptr);
    // The template's lists write to nw::Journal(), not the fixture's `journal`. Clearing after
    // instantiation drops anything logged while the object was built.
    nw::Journal().clear();
    nw::Collider& ai = Walker("AI");
    Enter(*made, ai);
    Exit(*made, ai);
    EXPECT_EQ(nw::Journal(), (std::vector<std::string>{"zone:TakeString entered", "zone:TakeString step done",
                                                       "zone:TakeString left"}));
}

} // namespace
} // namespace triggers_test
