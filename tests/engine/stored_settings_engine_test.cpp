/*
 * Checks that stored settings work together with a running engine, across a restart and with a
 * damaged database. A StoredSettingsSession ties the settings to a temporary folder and is opened
 * before the engine. The tests set values, run a frame and read them back.
 */
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/stored_settings.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace nw {
namespace {

TEST(EngineSettings, ValuesSetDuringFramesSurviveARestartWithTheSameFolder) {
    TempFolder folder;
    {
        // Declared before the engine, so it is destroyed after it when the block ends. Leaving the
        // block plays the part of quitting the game.
        StoredSettingsSession session(folder.path());
        Engine engine{{NESTWELL_TEST_DATA "/content", 1}};
        StoredSettings::SetInt("Coins", 50);
        engine.Frame(0.01f);
    }
    StoredSettingsSession session(folder.path());
    Engine engine{{NESTWELL_TEST_DATA "/content", 1}};
    EXPECT_EQ(StoredSettings::GetInt("Coins"), 50);
}

TEST(EngineSettings, ACorruptDatabaseIsKeptAsideAndTheGameStartsWithDefaults) {
    TempFolder folder;
    // A file full of one repeated byte is not a valid database, so opening it must fail.
    ASSERT_TRUE(WriteFileAtomic(folder.path() / "settings.db", std::string(4096, '\x5a')));
    LogCapture log;
    StoredSettingsSession session(folder.path());
    Engine engine{{NESTWELL_TEST_DATA "/content", 1}};
    EXPECT_EQ(StoredSettings::GetInt("Volume", 1), 1);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "settings.db.corrupt"));
    EXPECT_FALSE(log.Lines().empty());
    // Storing 0 while reading with a default of 1 shows that the new value is really held after
    // the recovery.
    StoredSettings::SetInt("Volume", 0);
    engine.Frame(0.01f);
    EXPECT_EQ(StoredSettings::GetInt("Volume", 1), 0);
}

} // namespace
} // namespace nw
