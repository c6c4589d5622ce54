/*
 * Drives activities through the sequencer, the HUD and the engine loop, then reads the effects
 * from stored settings, the log, the time scale and counters hung on callback lists. A typical
 * test adds activities under the sequencer, lets the stored "Activity" number choose one, and
 * calls Init. Delayed effects need frames to run before they show. The last test stands apart from
 * the fixture and checks how callback lists choose between two overloads registered under one
 * name.
 */
#include "core/activity.h"
#include "core/activity_manager.h"
#include "core/ui_manager.h"
#include "household/my_manager.h"
#include "platform/audio.h"
#include "platform/class_registry.h"
#include "platform/scenes.h"
#include "platform/time.h"
#include "platform/ui_graphic.h"
#include "tests/core/core_fixture.h"

#include <string>
#include <vector>

namespace AS {
namespace {

using Lines = std::vector<std::string>;

class Activities : public testing::CoreTest {
protected:
    Activity& AddActivity(const std::string& name, int levelIndex) {
        auto& a = nw::CreateObject(name, &sequencerObject.GetTransform()).Add<Activity>();
        // The sequencer compares levelIndex with the stored "Activity" number, and the order of
        // these calls decides which of two equal entries comes first.
        sequencer.Activity.push_back({levelIndex, nw::Ref<Activity>(&a)});
        return a;
    }
    // Counts the runs of a callback list.
    int& Count(nw::CallbackList& list) {
        // Each counter has its own heap allocation because the listener keeps a reference to it;
        // plain ints in the vector would move when it grows.
        counts.push_back(std::make_unique<int>(0));
        int& n = *counts.back();
        list.AddListener([&n] { ++n; });
        return n;
    }
    // The screen names logged in this test, in order.
    Lines Screens(const std::string& suffix) const {
        Lines out;
        for (const std::string& line : log.Texts())
            if (line.ends_with(suffix))
                out.push_back(line);
        return out;
    }

    // Members are initialised from top to bottom, so each object must stay above the component
    // added to it, and the sequencer object exists before a test hangs activities under it.
    GameManager& gm = MakeGameManager();
    nw::SceneObject& hudObject = nw::CreateObject("HUD");
    UIManager& hud = hudObject.Add<UIManager>();
    nw::SceneObject& sequencerObject = nw::CreateObject("Sequencer");
    ActivityManager& sequencer = sequencerObject.Add<ActivityManager>();
    std::vector<std::unique_ptr<int>> counts;
};

TEST_F(Activities, SequencerEnablesTheFirstEntryForTheStoredNumberOnly) {
    Activity& one = AddActivity("One", 1);
    Activity& two = AddActivity("Two", 2);
    Activity& twoAgain = AddActivity("TwoAgain", 2);
    EXPECT_FALSE(one.Object().ActiveSelf()); // every activity disables itself at creation
    // Both Two and TwoAgain carry this number; the one added first should win.
    nw::StoredSettings::SetInt("Activity", 2);
    sequencer.Init();
    EXPECT_FALSE(one.Object().ActiveSelf());
    EXPECT_TRUE(two.Object().ActiveSelf());
    EXPECT_FALSE(twoAgain.Object().ActiveSelf());
    EXPECT_EQ(sequencer.CurrentActivity(), &two);

    // No entry for the number: everything off, the current activity kept.
    nw::StoredSettings::SetInt("Activity", 9);
    sequencer.NextActivity();
    EXPECT_FALSE(two.Object().ActiveSelf());
    EXPECT_EQ(sequencer.CurrentActivity(), &two);
}

TEST_F(Activities, StartPlacesThePlayerLogsAndRunsOnInitAfterItsDelay) {
    nw::SceneObject& husband = nw::CreateObject("Husband");
    gm.Player = nw::Ref<nw::SceneObject>(&husband);
    nw::SceneObject& spot = nw::CreateObject("Spot");
    spot.GetTransform().SetPosition({3, 0, 4});
    Activity& feed = AddActivity("Feed The Baby", 0);
    feed.PlayerInitPosition = nw::Ref<nw::Transform>(&spot.GetTransform());
    feed.OnInitDelayTimer = 0.5f;
    int& inits = Count(feed.OnInit);

    sequencer.Init();
    // The move and the log line are already done when Init returns, with no frame run; only OnInit
    // waits.
    EXPECT_EQ(husband.GetTransform().Position(), (nw::Vector3{3, 0, 4}));
    EXPECT_EQ(Screens(" Activity Start"), Lines{"Feed The Baby Activity Start"});
    // 0.45 s falls short of the 0.5 s delay and the next 0.1 s passes it, which leaves room for
    // the frame step on either side.
    engine.RunSeconds(0.45f, dt);
    EXPECT_EQ(inits, 0);
    engine.RunSeconds(0.1f, dt);
    EXPECT_EQ(inits, 1);
    feed.OnActivityInit(); // the delay again
    engine.RunSeconds(0.6f, dt);
    EXPECT_EQ(inits, 2);

    // Enabling it again repeats the start.
    sequencer.Init();
    EXPECT_EQ(Screens(" Activity Start").size(), 2u);
}

TEST_F(Activities, EveryCompletionRepeatsItsEffects) {
    auto& reward = nw::CreateObject("Reward").Add<nw::Text>();
    hud.MissionRewardTxt = nw::Ref<nw::Text>(&reward);
    Activity& feed = AddActivity("Feed", 0);
    int& completes = Count(feed.OnComplete);
    sequencer.Init();
    nw::StoredSettings::SetInt("Coins", 7);

    feed.ActivityComplete();
    feed.Cash = 30;
    feed.ActivityComplete();
    // 7 stored + 100 from the first completion, with Cash left at its default, + 30 from the
    // second = 137. The reward text shows the latest sum only.
    EXPECT_EQ(nw::StoredSettings::GetInt("Coins"), 137);
    EXPECT_EQ(reward.text, "30");
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(Screens(" Activity Completed"), (Lines{"Feed Activity Completed", "Feed Activity Completed"}));
    EXPECT_EQ(nw::Time::TimeScale(), 0);
}

TEST_F(Activities, FailureShowsTheFailedScreenWithoutCoinsOrScreenName) {
    nw::SceneObject& failed = nw::CreateObject("Failed");
    // Hidden beforehand, so that finding it active later proves the failure showed it.
    failed.SetActive(false);
    hud.MissionFailedPanel = nw::Ref<nw::SceneObject>(&failed);
    Activity& feed = AddActivity("Feed", 0);
    int& failures = Count(feed.OnFailed);
    sequencer.Init();
    // Drops the start line that Init logged, so an empty log at the end means the failure wrote
    // nothing.
    log.Clear();
    feed.ActivityFailed();
    EXPECT_TRUE(failed.ActiveSelf());
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(nw::StoredSettings::GetInt("Coins"), 0);
    EXPECT_EQ(nw::Time::TimeScale(), 0);
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(Activities, DelayedEndsLandOnALaterFrameAndDieWithTheActivity) {
    Activity& feed = AddActivity("Feed", 0);
    int& completes = Count(feed.OnComplete);
    int& failures = Count(feed.OnFailed);
    sequencer.Init();
    feed.ActivityComplete(0.0f);
    EXPECT_EQ(completes, 0); // not within the calling frame
    engine.Frame(dt);
    EXPECT_EQ(completes, 1);

    // Completing leaves the time scale at 0, so it goes back to 1 before another delay is timed.
    nw::Time::SetTimeScale(1);
    feed.ActivityFail(0.5f);
    engine.RunSeconds(0.4f, dt);
    EXPECT_EQ(failures, 0);
    engine.RunSeconds(0.2f, dt);
    EXPECT_EQ(failures, 1);

    nw::Time::SetTimeScale(1);
    feed.ActivityComplete(0.2f);
    feed.Object().SetActive(false); // the routine ends with its object
    feed.Object().SetActive(true);
    // Well past the 0.2 s delay: a count still at 1 shows that switching the object back on does
    // not resume the routine.
    engine.RunSeconds(0.5f, dt);
    EXPECT_EQ(completes, 1);
}

TEST_F(Activities, UnlockRuleRaisesOnlyTheHighestUnlocked) {
    struct Case {
        int activity, unlocked, expected;
    };
    // The number rises by one when the activity equals the highest unlocked, and stays when the
    // activity is below it (3 of 5) or above it (2 of 1). The last case rules out a plain maximum
    // of the two, which would give 3.
    const Case cases[] = {{3, 3, 4}, {3, 5, 5}, {0, 0, 1}, {2, 1, 1}};
    for (const Case& c : cases) {
        nw::StoredSettings::SetInt("Activity", c.activity);
        nw::StoredSettings::SetInt("UnlockLevel", c.unlocked);
        sequencer.NexActivityUnlock();
        EXPECT_EQ(nw::StoredSettings::GetInt("UnlockLevel"), c.expected) << c.activity << "/" << c.unlocked;
    }
    nw::StoredSettings::DeleteAll(); // both missing read as 0
    sequencer.NexActivityUnlock();
    EXPECT_EQ(nw::StoredSettings::GetInt("UnlockLevel"), 1);
}

TEST_F(Activities, SkipAndFailFromTheHudEndTheCurrentActivityAndLogSkip) {
    hud.SkipLevel(); // no current activity yet: nothing
    hud.CurrentFail();
    EXPECT_TRUE(log.Texts().empty());

    Activity& feed = AddActivity("Feed", 0);
    feed.Cash = 40;
    sequencer.Init();
    log.Clear();
    // A skip counts as a completion: the completed line comes first and the full 40 coins are
    // paid.
    hud.SkipLevel();
    EXPECT_EQ(log.Texts(), (Lines{"Feed Activity Completed", "Feed Skip"}));
    EXPECT_EQ(nw::StoredSettings::GetInt("Coins"), 40);
    log.Clear();
    // Failing from the HUD logs the same "Skip" line, but with no completed line and no further
    // coins.
    hud.CurrentFail();
    EXPECT_EQ(log.Texts(), Lines{"Feed Skip"});
    EXPECT_EQ(nw::StoredSettings::GetInt("Coins"), 40);
}

TEST_F(Activities, EnablingAnActivityTurnsTheSceneAudioBackOn) {
    nw::SceneObject& hubObject = nw::CreateObject("Hub");
    auto& ambience = nw::CreateObject("Ambience", &hubObject.GetTransform()).Add<nw::AudioSource>();
    auto& baby = nw::CreateObject("Baby", &hubObject.GetTransform()).Add<nw::AudioSource>();
    auto& hub = hubObject.Add<MyManager>();
    hub.GamePlayAudioSource = nw::Ref<nw::AudioSource>(&ambience);
    hub.BabyAudioSource = nw::Ref<nw::AudioSource>(&baby);
    AddActivity("Feed", 0);
    sequencer.Init();
    // Called on the HUD directly, so both sources fall silent without Feed itself being completed.
    hud.MissionComplete(10);
    EXPECT_EQ(ambience.Volume(), 0);
    EXPECT_EQ(baby.Volume(), 0);
    // Feed is the sequencer's only entry, so the enabling that brings the sound back is Feed's
    // second one.
    sequencer.NextActivity();
    EXPECT_EQ(ambience.Volume(), 1);
    EXPECT_EQ(baby.Volume(), 1);
}

// An operation registered twice, with and without an argument, as scene files may call both.
std::vector<std::string>& Hits() {
    // One list for the whole process, reached from inside the components; the test empties it
    // before use.
    static std::vector<std::string> hits;
    return hits;
}
class OverloadedTarget : public nw::Component {
public:
    void Hit() { Hits().push_back("Hit()"); }
    // std::to_string writes six decimals, so 0.5 gives "0.500000" and the first three characters
    // leave "0.5".
    void Hit(float f) { Hits().push_back("Hit(" + std::to_string(f).substr(0, 3) + ")"); }
};
class CallHolder : public nw::Component {
public:
    nw::CallbackList Calls;
};
NW_REGISTER_COMPONENT(OverloadedTarget) {
    // The casts are needed because the bare name Hit stands for both overloads; each picks one,
    // and both are registered under the same string.
    c.Operation("Hit", static_cast<void (OverloadedTarget::*)(float)>(&OverloadedTarget::Hit));
    c.Operation("Hit", static_cast<void (OverloadedTarget::*)()>(&OverloadedTarget::Hit));
}
NW_REGISTER_COMPONENT(CallHolder) {
    c.Field("Calls", &CallHolder::Calls);
}

TEST(Overloads, SceneFilesAndCodeCallTheOverloadTheirArgumentNames) {
    // Builds its own engine on the test content folder, as this test does not use the fixture.
    nw::Engine engine{{NESTWELL_TEST_DATA "/core/content", 1}};
    Hits().clear();
    ASSERT_TRUE(nw::Scenes::LoadNow("Overloads"));
    auto* holder = nw::FindFirst<CallHolder>();
    ASSERT_NE(holder, nullptr);
    holder->Calls.Run();
    nw::CallbackList inCode;
    ASSERT_TRUE(inCode.AddCall(*nw::FindFirst<OverloadedTarget>(), "Hit"));
    ASSERT_TRUE(inCode.AddCall(*nw::FindFirst<OverloadedTarget>(), "Hit", 2.0f));
    inCode.Run();
    // The first two hits come from the calls stored in the scene, the last two from the list built
    // in code, each in list order. A call with a number reaches the float overload, one without
    // reaches the plain one.
    EXPECT_EQ(Hits(), (Lines{"Hit(0.5)", "Hit()", "Hit()", "Hit(2.0)"}));
}

} // namespace
} // namespace AS
