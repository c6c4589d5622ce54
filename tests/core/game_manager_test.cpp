/*
 * Checks the game manager's tick lists, its one-time init broadcast and its services for player
 * control, analytics and ads. Small test components write a label to one shared list whenever they
 * tick or initialise, so a test can compare the exact order of calls. The fixture creates the
 * manager before any of these components, which lets them register with it and makes its start run
 * first. The first frame runs the broadcast, and later frames only run the tick lists.
 */
#include "characters/controller_input_manager.h"
#include "core/init_mode.h"
#include "core/tick_contract.h"
#include "monetisation/google_analytics.h"
#include "platform/class_registry.h"
#include "platform/time.h"
#include "tests/core/core_fixture.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace AS {
namespace {

// The list is static and outlives each test, so whoever uses it must clear it first.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Ticks through the game manager and records each tick; can be told to act inside its tick.
class Ticker : public nw::Component, public IUpdateOptimizer, public IFixedUpdateOptimizer {
public:
    std::string label = "t";
    // Runs after the label is recorded, so a tick that removes its own component still shows up in
    // that frame.
    std::function<void()> duringTick;
    void AddUpdate() override { AddTickUpdate(*this, *this); }
    void RemoveUpdate() override { RemoveTickUpdate(*this, *this); }
    void TickUpdate() override {
        Calls().push_back(label);
        if (duringTick)
            duringTick();
    }
    void AddFixedUpdate() override { AddFixedTickUpdate(*this, *this); }
    void RemoveFixedUpdate() override { RemoveFixedTickUpdate(*this, *this); }
    void FixedTickUpdate() override { Calls().push_back(label + ":fixed"); }
};

// A manager in init mode, recording when its Init runs.
class InitRecorder : public nw::Component, public InitFromGameManagerMode<InitRecorder> {
public:
    std::string label = "m";
    void Init() { Calls().push_back(label + ":init"); }
    // Both hooks are called whatever the mode, and InitFromGameManager decides which of them leads
    // to Init. Either way Init is recorded once, never twice.
    void OnCreate() override { QueueInitInBroadcast(); }
    void OnStart() override { InitAtOwnStart(); }
};

NW_REGISTER_COMPONENT(InitRecorder) {
    RegisterInitMode(c);
    c.Field("label", &InitRecorder::label);
}

class TickLists : public testing::CoreTest {
protected:
    void SetUp() override { Calls().clear(); }
    Ticker& MakeTicker(const std::string& label) {
        auto& t = nw::CreateObject(label).Add<Ticker>();
        t.label = label;
        return t;
    }
    // Clears the list before the frame, so the result holds this frame's calls only, in the order
    // they were made.
    std::vector<std::string> Frame() {
        Calls().clear();
        engine.Frame(dt);
        return Calls();
    }
    GameManager& gm = MakeGameManager();
};

using Lines = std::vector<std::string>;

TEST_F(TickLists, RunAnEntryOncePerAddUntilRemovedAsOftenAndIgnoreAbsentRemovals) {
    Ticker& a = MakeTicker("a");
    Ticker& b = MakeTicker("b");
    b.RemoveUpdate(); // never added: nothing changes
    a.AddUpdate();
    b.AddUpdate();
    a.AddUpdate();
    EXPECT_EQ(Frame(), (Lines{"a", "b", "a"}));
    a.RemoveUpdate(); // the most recent "a" goes
    EXPECT_EQ(Frame(), (Lines{"a", "b"}));
    a.RemoveUpdate();
    // No "a" is left by this second removal. It must leave the entry of "b" alone, which the next
    // frame confirms.
    a.RemoveUpdate();
    EXPECT_EQ(Frame(), (Lines{"b"}));
    b.RemoveUpdate();
    EXPECT_TRUE(gm.m_TickUpdate.Empty());
    EXPECT_EQ(Frame(), Lines{});
}

TEST_F(TickLists, ChangesMadeDuringARunCountFromTheNextRun) {
    Ticker& a = MakeTicker("a");
    Ticker& b = MakeTicker("b");
    Ticker& c = MakeTicker("c");
    a.AddUpdate();
    b.AddUpdate();
    // In the first frame "a" leaves and "c" joins, yet "b" still ticks and "c" does not. If the
    // list changed under the loop, removing "a" could move "b" into a slot already passed and skip
    // it.
    a.duringTick = [&] {
        a.RemoveUpdate(); // itself
        c.AddUpdate();
    };
    b.duringTick = [&] { b.RemoveUpdate(); };
    EXPECT_EQ(Frame(), (Lines{"a", "b"}));
    EXPECT_EQ(Frame(), (Lines{"c"}));
}

TEST_F(TickLists, SkipComponentsDestroyedMeanwhile) {
    Ticker& a = MakeTicker("a");
    Ticker& b = MakeTicker("b");
    a.AddUpdate();
    b.AddUpdate();
    // b never calls RemoveUpdate, so its entry is still listed when its turn comes. The run has to
    // notice that the component is gone instead of calling it.
    a.duringTick = [&] { nw::DestroyNow(b.Object()); };
    EXPECT_EQ(Frame(), (Lines{"a"}));
}

TEST_F(TickLists, PhysicsStepListRunsEveryFixedStep) {
    Ticker& a = MakeTicker("a");
    a.AddFixedUpdate();
    Calls().clear();
    // This calls the engine directly because the fixture's Frame always uses dt, 1/60 s, which is
    // shorter than one fixed step.
    engine.Frame(0.04f); // two fixed steps of 0.02 s
    EXPECT_EQ(Calls(), (Lines{"a:fixed", "a:fixed"}));
    a.RemoveFixedUpdate();
    EXPECT_EQ(Frame(), Lines{});
}

TEST(TickRegistration, WithoutAGameManagerAddAndRemoveDoNothing) {
    nw::Engine engine{{NESTWELL_TEST_DATA "/core/content", 1}};
    Calls().clear();
    auto& a = nw::CreateObject("a").Add<Ticker>();
    a.AddUpdate();
    a.RemoveUpdate();
    // Registrations made earlier are not kept for a manager that arrives later, so its list starts
    // empty.
    GameManager& gm = nw::CreateObject("late").Add<GameManager>();
    EXPECT_TRUE(gm.m_TickUpdate.Empty());
    engine.Frame(0.1f);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(TickLists, BroadcastRunsAtTheManagersStartInRegistrationOrderAndMissesLateComers) {
    auto make = [](const std::string& label, bool fromGameManager) {
        nw::SceneObject& o = nw::CreateObject(label);
        // Created inactive, so the label and the mode are in place before activation runs
        // OnCreate, which reads the mode to decide whether to queue.
        o.SetActive(false);
        auto& m = o.Add<InitRecorder>();
        m.label = label;
        m.InitFromGameManager = fromGameManager;
        o.SetActive(true);
        return &m;
    };
    make("second", true);
    make("own", false);
    make("third", true);
    // A value other than 60, so that the 60 read after the frame must come from the manager's
    // start.
    nw::Time::SetTargetFrameRate(30);
    EXPECT_TRUE(Calls().empty()); // nothing before the manager's start
    engine.Frame(dt);
    EXPECT_EQ(nw::Time::TargetFrameRate(), 60);
    // Starts run in creation order: the game manager's broadcast comes first, then "own" starts.
    EXPECT_EQ(Calls(), (Lines{"second:init", "third:init", "own:init"}));
    make("late", true);
    engine.Frame(dt);
    engine.Frame(dt);
    EXPECT_EQ(Calls(), (Lines{"second:init", "third:init", "own:init"}));
    // The three are "second", "third" and "late"; "own" starts itself and is not listed.
    EXPECT_EQ(gm.m_InitAllBehavior.Count(), 3u); // the late one is listed, but the broadcast has run
}

TEST_F(TickLists, ControlSwitchReachesThePlayersInputOnlyAfterTheBroadcast) {
    nw::SceneObject& husband = nw::CreateObject("Husband");
    auto& input = husband.Add<ControllerInputManager>();
    gm.Player = nw::Ref<nw::SceneObject>(&husband);
    gm.SetControlls(false); // before the broadcast: no Controller yet
    EXPECT_TRUE(input.CanControl);
    // The first frame runs the broadcast, in which the manager picks up the input component from
    // Player. Player therefore has to be set before this frame.
    engine.Frame(dt);
    EXPECT_EQ(gm.Controller(), &input);
    gm.SetControlls(false);
    EXPECT_FALSE(input.CanControl);
    gm.SetControlls(true);
    EXPECT_TRUE(input.CanControl);
}

TEST_F(TickLists, SetPlayerPositionSnapsThePlayerToTheTransform) {
    nw::SceneObject& husband = nw::CreateObject("Husband");
    gm.Player = nw::Ref<nw::SceneObject>(&husband);
    nw::SceneObject& spot = nw::CreateObject("Spot");
    spot.GetTransform().SetPositionAndRotation({1, 2, 3}, nw::Quaternion::Euler(0, 45, 0));
    // No frame follows, so the move has to take effect within the call.
    gm.SetPlayerPosition(&spot.GetTransform());
    EXPECT_EQ(husband.GetTransform().Position(), (nw::Vector3{1, 2, 3}));
    EXPECT_TRUE(husband.GetTransform().Rotation() == nw::Quaternion::Euler(0, 45, 0));
    gm.TimeScale(0.5f);
    EXPECT_FLOAT_EQ(nw::Time::TimeScale(), 0.5f);
}

// Analytics clients for the wrapper: one that records, one that fails.
class RecordingClient : public GoogleAnalytics {
public:
    std::vector<std::string> screens;
    bool fail = false;
    void LogScreen(std::string title) override {
        // Throws before the title is stored, so a failed call leaves no entry in screens. The
        // wrapper must catch this and write the title to the log instead.
        if (fail)
            throw std::runtime_error("offline");
        screens.push_back(std::move(title));
    }
};

TEST_F(TickLists, AnalyticsWrapperFallsBackToTheDebugLogWithoutAWorkingClient) {
    gm.GoogleAnalytic("Kitchen Activity Start");
    EXPECT_EQ(log.Count("Kitchen Activity Start"), 1);

    auto& client = nw::CreateObject("Analytics").Add<RecordingClient>();
    GoogleAnalytics::instance = nw::Ref<GoogleAnalytics>(&client);
    gm.GoogleAnalytic("MainMenu");
    EXPECT_EQ(client.screens, (Lines{"MainMenu"}));
    EXPECT_EQ(log.Count("MainMenu"), 0);
    client.fail = true;
    gm.GoogleAnalytic("Park");
    EXPECT_EQ(log.Count("Park"), 1);
    // The reference is static and would otherwise carry over into the next test.
    GoogleAnalytics::instance.Reset();
}

TEST_F(TickLists, AdRequestsAlternateAndAFailedShowLogsNoAds) {
    gm.Ads(); // first request of a fresh install: nothing to show
    EXPECT_EQ(nw::StoredSettings::GetInt("Hi_Ads"), 1);
    gm.Ads(); // interstitials not allowed ("Show_Ads" is not 1): nothing, silently
    EXPECT_EQ(nw::StoredSettings::GetInt("Hi_Ads"), 0);
    EXPECT_EQ(log.Count("No Ads"), 0);
    nw::StoredSettings::SetInt("Show_Ads", 1);
    // "Hi_Ads" flips on each request, and a show is tried when it goes back from 1 to 0. This
    // third request sets it to 1, so the fourth is the one that tries and logs.
    gm.Ads();
    gm.Ads(); // allowed, but this build has no ad service to show it with
    EXPECT_EQ(log.Count("No Ads"), 1);
    EXPECT_EQ(nw::StoredSettings::GetInt("Hi_Ads"), 0);
}

} // namespace
} // namespace AS
