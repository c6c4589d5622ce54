#include "app/command_line.h"
#include "platform/log.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace nw {
namespace {

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

Outcome Invoke(std::vector<std::string> args) {
    args.insert(args.begin(), "nestwell");
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    std::ostringstream out, err;
    int code = RunCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    return {code, out.str(), err.str()};
}

TEST(CommandLine, HeadlessDemoRunsItsRoutineAndCallbackList) {
    TempFolder data;
    LogCapture log;
    Outcome run = Invoke({"--headless", "--scene", "Demo", "--seconds", "3.5", "--dt", "1/60", "--seed", "1",
                          "--data-dir", data.path().string()});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "nestwell: 210 frames, 3.5 s of game time, scene 'Demo'\n");
    // The clock starts on frame 1, so each second ends one frame later.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Demo: 1 s (frame 61)", "Demo: 2 s (frame 121)",
                                                     "Demo: 3 s (frame 181)", "Demo: the kitchen lamp is on",
                                                     "Demo: kettle says \"The kettle has boiled\""}));
}

TEST(CommandLine, BadOptionsAreRefusedWithAHint) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--frames"}, {"--dt", "0"}, {"--dt", "1/0"}, {"--seconds", "soon"}, {"--colour"}}) {
        Outcome run = Invoke(args);
        EXPECT_EQ(run.code, 2) << args[0];
        EXPECT_NE(run.err.find("Try 'nestwell --help'"), std::string::npos);
    }
}

TEST(CommandLine, MissingSceneFails) {
    TempFolder data;
    LogCapture log;
    Outcome run = Invoke({"--scene", "Nowhere", "--frames", "1", "--data-dir", data.path().string()});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(log.Contains("Scene 'Nowhere' was not loaded"));
}

TEST(CommandLine, HelpAndVersion) {
    EXPECT_NE(Invoke({"--help"}).out.find("--data-dir DIR"), std::string::npos);
    EXPECT_EQ(Invoke({"--version"}).out, "nestwell " NESTWELL_VERSION "\n");
}

} // namespace
} // namespace nw
