/*
 * Runs the nestwell save subcommands on files in a temporary folder and checks the exit status,
 * both output streams and the bytes left on disk. Input files are made with EncodeGameData or from
 * plain junk text. Results are compared byte for byte where the exact file matters, and as decoded
 * records where single members were changed. The statuses expected are 0 for success, 1 when the
 * file is refused and 2 when the command line itself is wrong.
 */
#include "frontend/game_data_format.h"
#include "platform/files.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

class SaveCommand : public ::testing::Test {
protected:
    std::string File(const char* name) const { return (dir.path() / name).string(); }
    // Returns the path so that a call can stand inside an argument list. The check is EXPECT
    // because GoogleTest's ASSERT macros need a function that returns void.
    std::string Write(const char* name, const std::string& bytes) const {
        EXPECT_TRUE(nw::WriteFileAtomic(File(name), bytes));
        return File(name);
    }
    // Decodes what is on disk now, so a test compares whole records and also notices changes to
    // members it did not name.
    GameData Record(const std::string& file) const {
        return DecodeGameData(nw::ReadWholeFile(file).value()).value();
    }

    nw::TempFolder dir;
};

TEST_F(SaveCommand, ShowPrintsTheDefaultRecordAsJsonInMemberOrder) {
    std::string file = Write("Pebblet.Data", EncodeGameData(GameData()));
    nw::CommandOutcome r = nw::RunNestwell({"save", "show", file});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // ordered_json keeps the keys as they stood in the text; plain nlohmann::json would sort them
    // and the order check below would prove nothing.
    auto json = nlohmann::ordered_json::parse(r.out);
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"m_PlayerData", "m_CharacterData", "m_WeaponData",
                                              "CurrentEpisode", "CurrentLevel", "m_EpisodeData"}));
    EXPECT_EQ(json["m_PlayerData"]["PlayerCoins"], 0);
    EXPECT_EQ(json["m_WeaponData"]["m_Weapons"][1]["Weapon"][0],
              (nlohmann::json{{"Name", "Weapon"}, {"unlock", true}}));
    const auto& levels = json["m_EpisodeData"][0]["m_LevelData"];
    // ASSERT, because indexing a const JSON array past its end is undefined and levels[9] follows.
    ASSERT_EQ(levels.size(), 10u);
    // dump() gives compact text in stored order, so one comparison covers the member names, their
    // order and both values of the tenth level.
    EXPECT_EQ(levels[9].dump(), R"({"LevelSceneName":"Level10","Unlock":false})");
}

TEST_F(SaveCommand, ShowAndCheckRefuseTruncatedAndForeignFilesWithOneLineAndTouchNothing) {
    // substr(0, 700) cuts inside the stream only while the default record is longer than 700
    // bytes; a shorter one would come out whole and be accepted.
    std::string good = EncodeGameData(GameData());
    struct Case {
        const char* name;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"truncated", good.substr(0, 700), "stream ends inside"},
        {"foreign", "PK\x03\x04 a zip archive", "byte 0: not a serialization stream"},
    };
    for (const Case& c : cases) {
        for (const char* command : {"show", "check"}) {
            SCOPED_TRACE(std::string(c.name) + " " + command);
            // Written afresh for each command, so "check" does not depend on what "show" left
            // behind.
            std::string file = Write(c.name, c.bytes);
            nw::CommandOutcome r = nw::RunNestwell({"save", command, file});
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.out, "");
            EXPECT_NE(r.err.find(file + ": byte "), std::string::npos) << r.err;
            EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
            // Exactly one newline means a one-line message, with no usage text or second report
            // after it.
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
            EXPECT_EQ(nw::ReadWholeFile(file).value(), c.bytes);
        }
    }
    // Four writes went to two names, so two entries remain. A leftover temporary or set-aside copy
    // would raise the count. This has to come before "good" is written below.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
    nw::CommandOutcome r = nw::RunNestwell({"save", "check", Write("good", good)});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out + r.err, "");
}

TEST_F(SaveCommand, NewWritesTheDefaultAndRefusesToOverwriteWithoutForce) {
    std::string file = File("Pebblet.Data");
    EXPECT_EQ(nw::RunNestwell({"save", "new", file}).status, 0);
    EXPECT_EQ(nw::ReadWholeFile(file).value(), EncodeGameData(GameData()));

    // Not a valid record, so the refusal has to come from the file being there and not from what
    // it holds.
    Write("Pebblet.Data", "precious");
    nw::CommandOutcome refused = nw::RunNestwell({"save", "new", file});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("--force"), std::string::npos);
    EXPECT_EQ(nw::ReadWholeFile(file).value(), "precious");

    EXPECT_EQ(nw::RunNestwell({"save", "new", file, "--force"}).status, 0);
    EXPECT_EQ(nw::ReadWholeFile(file).value(), EncodeGameData(GameData()));
}

// The expected record is carried from step to step, so each command must also keep what the
// earlier ones changed.
TEST_F(SaveCommand, SetChangesOnlyWhatWasAsked) {
    GameData start;
    // These differ from what the test asks for later, so a command that started again from a
    // default record would lose them: after the first step coins go from 75 to 500 while
    // CurrentLevel must still be 2.
    start.m_PlayerData.PlayerCoins = 75;
    start.CurrentLevel = 2;
    start.m_EpisodeData[0].m_LevelData[1].Unlock = true;
    std::string file = Write("Pebblet.Data", EncodeGameData(start));

    ASSERT_EQ(nw::RunNestwell({"save", "set", file, "--coins", "500"}).status, 0);
    GameData expected = start;
    expected.m_PlayerData.PlayerCoins = 500;
    EXPECT_EQ(Record(file), expected);

    ASSERT_EQ(nw::RunNestwell({"save", "set", file, "--unlock-all-levels"}).status, 0);
    for (auto& level : expected.m_EpisodeData[0].m_LevelData)
        level.Unlock = true;
    EXPECT_EQ(Record(file), expected);

    ASSERT_EQ(nw::RunNestwell({"save", "set", file, "--unlock-all-weapons"}).status, 0);
    for (auto& category : expected.m_WeaponData.m_Weapons)
        for (auto& weapon : category.Weapon)
            weapon.unlock = true;
    EXPECT_EQ(Record(file), expected);
}

TEST_F(SaveCommand, SetOnAnUnreadableFileLeavesItAlone) {
    std::string file = Write("broken", "garbage");
    nw::CommandOutcome r = nw::RunNestwell({"save", "set", file, "--coins", "5"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(nw::ReadWholeFile(file).value(), "garbage");
    // The save command must not set the file aside under a new name, as the settings store does
    // with a database it cannot read.
    EXPECT_FALSE(std::filesystem::exists(file + ".corrupt"));
}

TEST_F(SaveCommand, BadUsageExplainsAndExitsTwo) {
    // A readable record, so status 2 can come only from the arguments: a missing or unknown
    // subcommand, a missing file, set without a change, a bad or absent coin count, an option that
    // show does not take, or one argument too many.
    std::string file = Write("Pebblet.Data", EncodeGameData(GameData()));
    for (std::vector<std::string> args :
         std::vector<std::vector<std::string>>{{"save"},
                                               {"save", "frobnicate", file},
                                               {"save", "show"},
                                               {"save", "set", file},
                                               {"save", "set", file, "--coins", "many"},
                                               {"save", "set", file, "--coins"},
                                               {"save", "show", file, "--force"},
                                               {"save", "show", file, "another"}}) {
        nw::CommandOutcome r = nw::RunNestwell(args);
        EXPECT_EQ(r.status, 2) << args.size();
        EXPECT_NE(r.err.find("nestwell save --help"), std::string::npos) << r.err;
    }
    // The failed set calls named this file too, so it must still hold the default bytes.
    EXPECT_EQ(nw::ReadWholeFile(file).value(), EncodeGameData(GameData()));
    nw::CommandOutcome help = nw::RunNestwell({"save", "--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* word :
         {"show", "check", "new", "set", "--force", "--coins", "--unlock-all-levels", "--unlock-all-weapons"})
        EXPECT_NE(help.out.find(word), std::string::npos) << word;
}

} // namespace
