/*
 * Runs the program with whole argument lists and checks its exit status, output and error text;
 * the tap-rule parser alone is called directly. The statuses expected are 0 for a finished run, 1
 * for a scene that cannot be loaded and 2 for refused options. Runs that name a scene get a
 * temporary data folder, so nothing kept there passes from one test to another.
 */
#include "app/auto_tapper.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace nw {
namespace {

TEST(CommandLine, HeadlessDemoRunsItsRoutineAndCallbackList) {
    TempFolder data;
    // 3.5 s in steps of 1/60 s makes the 210 frames of the last output line. Frame 61 falls at
    // 61/60 = 1.017 s, printed as 1.02.
    CommandOutcome run = RunNestwell({"--headless", "--scene", "Demo", "--seconds", "3.5", "--dt", "1/60",
                                      "--seed", "1", "--data-dir", data.path().string()});
    EXPECT_EQ(run.status, 0) << run.err;
    // The clock starts on frame 1, so each second ends one frame later.
    EXPECT_EQ(run.out, "[   0.02 s] scenes: Demo\n"
                       "[   1.02 s] Demo: 1 s (frame 61)\n"
                       "[   2.02 s] Demo: 2 s (frame 121)\n"
                       "[   3.02 s] Demo: 3 s (frame 181)\n"
                       "[   3.02 s] Demo: the kitchen lamp is on\n"
                       "[   3.02 s] Demo: kettle says \"The kettle has boiled\"\n"
                       "nestwell: 210 frames, 3.5 s of game time, scene 'Demo'\n");
}

TEST(CommandLine, GameplayDemoPrintsTheMissionFlowAndTapsThroughTheMissionScreen) {
    TempFolder data;
    CommandOutcome run = RunNestwell({"--scene", "HomeLevel", "--seconds", "7", "--tap",
                                      "HUD/MissionComplete/Next@1.5", "--data-dir", data.path().string()});
    EXPECT_EQ(run.status, 0) << run.err;
    // The tap has to land between "time scale: 0" and "time scale: 1", that is, while the
    // completed mission holds game time still.
    const std::vector<std::string> inOrder = {"scenes: Survivors, HomeLevel\n",
                                              "scenes: Survivors, HomeLevel, Controller\n",
                                              "Warm The Feeder Activity Start\n",
                                              "Warm The Feeder Activity Completed\n",
                                              "time scale: 0\n",
                                              "stored Coins = 100\n",
                                              "(headless) tap HUD/MissionComplete/Next",
                                              "time scale: 1\n",
                                              "stored Activity = 1\n",
                                              "Play With Your Wife Activity Start\n"};
    std::size_t at = 0;
    for (const auto& line : inOrder) {
        // Each search starts where the previous line was found, so other output may lie between
        // the expected lines but their order is fixed. The assertion below stops the test before a
        // failed search could serve as the next start.
        at = run.out.find(line, at);
        ASSERT_NE(at, std::string::npos) << "missing, or out of order: " << line << "\n" << run.out;
    }
}

TEST(CommandLine, TapRules) {
    TapRule rule;
    // Without an @ part the delay is 1.
    EXPECT_TRUE(ParseTapRule("HUD/Next", rule));
    EXPECT_EQ(rule.path, "HUD/Next");
    EXPECT_EQ(rule.delay, 1.0);
    EXPECT_TRUE(ParseTapRule("HUD/Next@2.5", rule));
    EXPECT_EQ(rule.delay, 2.5);
    // In turn: nothing at all, a delay without a path, a delay that is not a number, and a
    // negative one.
    for (const char* bad : {"", "@1", "HUD@soon", "HUD@-1"})
        EXPECT_FALSE(ParseTapRule(bad, rule)) << bad;
}

TEST(CommandLine, BadOptionsAreRefusedWithAHint) {
    // In turn: a missing value, a tap without a path, a zero step, a zero denominator, a word in
    // place of a number, and an unknown option.
    for (const auto& args : std::vector<std::vector<std::string>>{{"--frames"},
                                                                  {"--tap", "@2"},
                                                                  {"--dt", "0"},
                                                                  {"--dt", "1/0"},
                                                                  {"--seconds", "soon"},
                                                                  {"--colour"}}) {
        CommandOutcome run = RunNestwell(args);
        EXPECT_EQ(run.status, 2) << args[0];
        EXPECT_NE(run.err.find("Try 'nestwell --help'"), std::string::npos);
    }
}

TEST(CommandLine, MissingSceneFails) {
    TempFolder data;
    CommandOutcome run =
        RunNestwell({"--scene", "Nowhere", "--frames", "1", "--data-dir", data.path().string()});
    // Status 1 rather than 2, because the options themselves are well formed and only the load
    // fails.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("error: Scene 'Nowhere' was not loaded"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("could not be loaded"), std::string::npos);
}

TEST(CommandLine, HelpAndVersion) {
    EXPECT_NE(RunNestwell({"--help"}).out.find("--data-dir DIR"), std::string::npos);
    // The three literals are joined at compile time, so NESTWELL_VERSION has to be a string
    // literal.
    EXPECT_EQ(RunNestwell({"--version"}).out, "nestwell " NESTWELL_VERSION "\n");
}

} // namespace
} // namespace nw
