/*
 * Checks two kinds of trigger zone. One makes the entering object its child, so that it moves
 * along, and frees it on exit; the other turns a list of lookers towards the entrant. Both
 * fixtures place their objects first, then deliver contacts, and capture state from inside the
 * zone's own callback list, which shows whether the zone acted before running it.
 */
#include "core/look_at_trigger.h"
#include "core/make_child_event.h"
#include "platform/math.h"
#include "platform/time.h"
#include "tests/support/math_near.h"
#include "tests/triggers/zone_fixture.h"

namespace triggers_test {
namespace {

void ExpectSameRotation(nw::Quaternion actual, nw::Quaternion expected) {
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(nw::Quaternion::Dot(actual, expected)), 1.0f, 1e-5f);
}

class CarryingZone : public ZoneTest {
protected:
    CarryingZone() {
        // Moved and turned, so the player's world placement survives only if it is converted to
        // the zone's space.
        zone.GetTransform().SetPosition({10, 0, 0});
        zone.GetTransform().SetEulerAngles({0, 90, 0});
        carry.TriggerTags = {"Player"};
        carry.OnTriggerEnterEvent.AddListener([this] { parentSeenOnEnter = player.GetTransform().Parent(); });
        carry.OnTriggerExitEvent.AddListener([this] { parentSeenOnExit = player.GetTransform().Parent(); });
        player.GetTransform().SetPosition({12, 1, 3});
    }

    nw::SceneObject& zone = Volume("lift");
    MakeChildEvent& carry = zone.Add<MakeChildEvent>();
    nw::Collider& playerCollider = Walker("Player", "player");
    nw::SceneObject& player = playerCollider.Object();
    // Each starts at the opposite of what the carrying test expects, so a list that did not run
    // fails it.
    nw::Transform* parentSeenOnEnter = nullptr;
    nw::Transform* parentSeenOnExit = &zone.GetTransform();
};

TEST_F(CarryingZone, CarriesTheEnteringObjectKeepingItsPlacementUntilItLeaves) {
    Enter(zone, playerCollider);
    EXPECT_EQ(player.GetTransform().Parent(), &zone.GetTransform());
    EXPECT_EQ(parentSeenOnEnter, &zone.GetTransform()); // attached before the list runs
    nw::ExpectNear(player.GetTransform().Position(), {12, 1, 3});

    zone.GetTransform().Translate({0, 5, 0}); // the lift goes up with the player on it
    nw::ExpectNear(player.GetTransform().Position(), {12, 6, 3});

    Exit(zone, playerCollider);
    EXPECT_EQ(player.GetTransform().Parent(), nullptr);
    EXPECT_EQ(parentSeenOnExit, nullptr);
    nw::ExpectNear(player.GetTransform().Position(), {12, 6, 3});
    // Once freed, the player no longer follows the lift down.
    zone.GetTransform().Translate({0, -5, 0});
    nw::ExpectNear(player.GetTransform().Position(), {12, 6, 3});
}

TEST_F(CarryingZone, LeavesObjectsWithOtherTagsWhereTheyAre) {
    nw::Collider& ai = Walker("AI", "ai");
    Enter(zone, ai);
    EXPECT_EQ(ai.Object().GetTransform().Parent(), nullptr);
    EXPECT_EQ(parentSeenOnEnter, nullptr);
}

class LookingZone : public ZoneTest {
protected:
    LookingZone() {
        zone.GetTransform().SetPosition({0, 0, 0});
        // The empty entry must be skipped without leaving out the looker after it.
        look.Looker = {&first.GetTransform(), nullptr, &second.GetTransform()};
        look.OnTriggerEnterEvent.AddListener(
            [this] { firstFacingOnEnter = first.GetTransform().Rotation(); });
        Note(look.OnTriggerExitEvent, "exit");
        first.GetTransform().SetPosition({-4, 0, 7}); // lookers stand anywhere
    }
    static nw::Quaternion Yaw(float degrees) { return nw::Quaternion::Euler(0, degrees, 0); }

    nw::SceneObject& zone = Volume("shop");
    LookAtTrigger& look = zone.Add<LookAtTrigger>();
    nw::SceneObject& first = nw::CreateObject("shopkeeper");
    nw::SceneObject& second = nw::CreateObject("cat");
    nw::Collider& player = Walker("Player");
    nw::Quaternion firstFacingOnEnter;
};

TEST_F(LookingZone, TurnsEveryLookerAboutTheVerticalAxisTowardsTheEntrantBeforeItsList) {
    engine.Frame(1.0f / 60);                      // 100 x the frame's time is above 1: a full turn
    player.GetTransform().SetPosition({5, 3, 0}); // above the zone: only the heading counts
    Enter(zone, player);
    // The entrant lies along +X from the zone, hence 90 degrees for both lookers. Measured from
    // the first looker at (-4, 0, 7), the heading would differ.
    ExpectSameRotation(first.GetTransform().Rotation(), Yaw(90));
    ExpectSameRotation(second.GetTransform().Rotation(), Yaw(90));
    ExpectSameRotation(firstFacingOnEnter, Yaw(90));
}

TEST_F(LookingZone, BlendsFromTheZonesRotationAtHighFrameRates) {
    first.GetTransform().SetRotation(Yaw(170)); // the looker's own rotation plays no part
    engine.Frame(1.0f / 200);                   // factor one half
    player.GetTransform().SetPosition({5, 0, 0});
    Enter(zone, player);
    // Half of the way from the zone's 0 to 90 degrees is 45; starting from the looker's own 170 it
    // would be 130.
    ExpectSameRotation(first.GetTransform().Rotation(), Yaw(45));
}

TEST_F(LookingZone, BlendsByTheFramesStepWhenTheContactComesFromAPhysicsStep) {
    player.GetTransform().SetPosition({5, 0, 0});
    EnterDuringPhysicsStep(zone, player, 1.0f / 200); // the fixed step of 0.02 s would give a full turn
    ExpectSameRotation(first.GetTransform().Rotation(), Yaw(45));
}

TEST_F(LookingZone, TurnsNobodyOnExitOrForOtherTags) {
    engine.Frame(1.0f / 60);
    player.GetTransform().SetPosition({5, 0, 0});
    Exit(zone, player);
    Enter(zone, Walker("AI"));
    // The exit and the AI's entry leave the looker at the rotation it was created with.
    ExpectSameRotation(first.GetTransform().Rotation(), nw::Quaternion::identity());
    EXPECT_EQ(journal, (std::vector<std::string>{"exit"}));
}

} // namespace
} // namespace triggers_test
