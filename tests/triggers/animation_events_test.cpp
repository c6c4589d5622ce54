/*
 * Checks that an animation event, given by name, runs the callback list registered under that
 * name. The first test fills the list in code and reads the fixture's journal; the second takes
 * its entries from a template and reads the recorders' shared journal instead.
 */
#include "core/animation_event_triggers.h"
#include "platform/templates.h"
#include "tests/support/recorder.h"
#include "tests/triggers/zone_fixture.h"

namespace triggers_test {
namespace {

class AnimationEventsTest : public ZoneTest {
protected:
    void Register(const std::string& name, const std::string& entry) {
        AS::AnimationEvents e;
        e.EventCallBack = name;
        // Wired before the move, so the listener goes into the list with its entry.
        Note(e.OnEventCallBack, entry);
        events.AnimationCallBacks.push_back(std::move(e));
    }
    AS::AnimationEventTriggers& events = nw::CreateObject("mother").Add<AS::AnimationEventTriggers>();
};

TEST_F(AnimationEventsTest, RunsOnlyTheFirstEntryOfAName) {
    Register("PickBottle", "pick");
    Register("Feed", "feed first");
    Register("Feed", "feed second");

    events.EventTrigger("Feed");
    events.EventTrigger("feed"); // exact comparison
    events.EventTrigger("Unknown");
    events.EventTrigger("");
    events.EventTrigger("PickBottle");
    EXPECT_EQ(journal, (std::vector<std::string>{"feed first", "pick"}));
}

TEST_F(AnimationEventsTest, ReadsNamedEventsFromATemplate) {
    nw::SceneObject* made = nw::InstantiateTemplate("AnimationEvents");
    ASSERT_NE(made, nullptr);
    auto* triggers = made->Get<AS::AnimationEventTriggers>();
    ASSERT_NE(triggers, nullptr);
    // Drops what creating the object wrote, leaving only the trigger's own call to compare.
    nw::Journal().clear();
    triggers->EventTrigger("Feed");
    EXPECT_EQ(nw::Journal(), std::vector<std::string>{"anim:TakeString fed"});
}

} // namespace
} // namespace triggers_test
