/*
 * Pins down the rules of contact delivery that trigger zones rest on: which components hear of a
 * contact, in what order, and which states of volume and walker block it. Probes write each
 * contact into the fixture's journal, and the tests check that journal after calling Enter and
 * Exit. A probe can also run a callback, which one test uses to destroy objects in the middle of a
 * delivery.
 */
#include "platform/collider.h"
#include "tests/triggers/zone_fixture.h"

#include <functional>

namespace triggers_test {
namespace {

// Writes every contact it receives into a journal; may act on the contact first.
class Probe : public nw::Component {
public:
    std::string label;
    // Set by AddProbe; both handlers use it unchecked, so a probe must have it before its first
    // contact.
    std::vector<std::string>* journal = nullptr;
    std::function<void(nw::Collider&)> onEnter;

    void OnTriggerEnter(nw::Collider& other) override {
        // Written before the callback runs, so the entry stands even when the callback destroys
        // the walker.
        journal->push_back(label + " enter " + other.Tag());
        if (onEnter)
            onEnter(other);
    }
    void OnTriggerExit(nw::Collider& other) override { journal->push_back(label + " exit " + other.Tag()); }
};

class ColliderContract : public ZoneTest {
protected:
    Probe& AddProbe(nw::SceneObject& o, std::string label) {
        auto& p = o.Add<Probe>();
        p.label = std::move(label);
        p.journal = &journal;
        return p;
    }
};

TEST_F(ColliderContract, DeliversToEveryEnabledComponentOfTheVolumeObjectInOrder) {
    nw::SceneObject& zone = Volume();
    AddProbe(zone, "a");
    // Sits between two enabled probes, which shows that a disabled one is skipped without ending
    // the delivery.
    AddProbe(zone, "off").SetEnabled(false);
    AddProbe(zone, "b");
    nw::Collider& player = Walker("Player");
    AddProbe(player.Object(), "walker side"); // the entering object is not told

    Enter(zone, player);
    player.Object().SetTag("AI"); // the tag is read from the object at each contact
    Exit(zone, player);

    EXPECT_EQ(journal,
              (std::vector<std::string>{"a enter Player", "b enter Player", "a exit AI", "b exit AI"}));
}

TEST_F(ColliderContract, DeliversOnlyToAListeningVolume) {
    struct Case {
        const char* what;
        std::function<void(nw::SceneObject& zone, nw::Collider& walker)> arrange;
        bool enters;
        bool exits;
    };
    const Case cases[] = {
        {"a trigger volume", [](auto&, auto&) {}, true, true},
        {"a solid collider", [](nw::SceneObject& z, auto&) { VolumeOf(z).isTrigger = false; }, false, false},
        {"a disabled volume", [](nw::SceneObject& z, auto&) { VolumeOf(z).SetEnabled(false); }, false, false},
        {"an inactive zone", [](nw::SceneObject& z, auto&) { z.SetActive(false); }, false, false},
        // A collider switched off inside the volume still leaves it, but cannot enter.
        {"a disabled walker", [](auto&, nw::Collider& w) { w.SetEnabled(false); }, false, true},
        {"an inactive walker", [](auto&, nw::Collider& w) { w.Object().SetActive(false); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case builds its own zone and walker, but the journal is shared and must start
        // empty.
        journal.clear();
        nw::SceneObject& zone = Volume();
        AddProbe(zone, "p");
        nw::Collider& walker = Walker("Player");
        c.arrange(zone, walker);
        Enter(zone, walker);
        // Called even after a refused enter: for the disabled and inactive walkers the exit still
        // arrives.
        Exit(zone, walker);
        EXPECT_EQ(Count("p enter Player"), c.enters ? 1 : 0);
        EXPECT_EQ(Count("p exit Player"), c.exits ? 1 : 0);
    }
}

TEST_F(ColliderContract, RefusesTheVolumeAsItsOwnContact) {
    nw::SceneObject& zone = Volume();
    AddProbe(zone, "p");
    Enter(zone, VolumeOf(zone));
    EXPECT_TRUE(journal.empty());
}

TEST_F(ColliderContract, StopsWhenAReceiverDestroysTheWalkerOrALaterReceiver) {
    nw::SceneObject& zone = Volume();
    Probe& first = AddProbe(zone, "first");
    Probe& second = AddProbe(zone, "second");
    AddProbe(zone, "third");
    nw::Collider& player = Walker("Player");

    // Once this has run, second refers to a destroyed component and must not be used.
    first.onEnter = [&](nw::Collider&) { nw::DestroyNow(second); };
    Enter(zone, player);
    EXPECT_EQ(journal, (std::vector<std::string>{"first enter Player", "third enter Player"}));

    journal.clear();
    first.onEnter = [](nw::Collider& other) { nw::DestroyNow(other.Object()); };
    // Another enter without an exit between is delivered again; the third probe stays silent
    // because the walker is gone.
    Enter(zone, player);
    EXPECT_EQ(journal, (std::vector<std::string>{"first enter Player"}));
}

} // namespace
} // namespace triggers_test
