/*
 * Runs the save manager against real files in a temporary data folder. A restart is played by
 * building a second DataManagerCore and calling LoadOrCreate, so the state it shows has gone
 * through the file. Results are read from three sides: the manager's record in memory, the file
 * decoded afresh, and the captured log lines. The last test adds the component form inside an
 * engine and checks that the first instance stays the one in use.
 */
#include "frontend/data_manager.h"
#include "frontend/game_data_format.h"
#include "frontend/save_load_data.h"
#include "platform/data_folder.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/ref.h"
#include "platform/scene_object.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

// Points the data folder at a temporary one for the length of a test. Members are built before the
// constructor body runs, so dir.path() is usable there, and the destructor body clears the setting
// while the folder still exists.
class DataManagerTest : public ::testing::Test {
protected:
    DataManagerTest() { nw::SetDataFolder(dir.path()); }
    ~DataManagerTest() override { nw::SetDataFolder({}); }

    std::filesystem::path SaveFile() const { return dir.path() / "Pebblet.Data"; }
    // Decodes the file anew on each call, so it shows what was saved and not what a manager holds
    // in memory.
    GameData FileRecord() const { return DecodeGameData(nw::ReadWholeFile(SaveFile()).value()).value(); }

    nw::TempFolder dir;
    nw::LogCapture log;
};

TEST_F(DataManagerTest, FirstStartWritesTheDefaultAndTheNextStartLoadsIt) {
    {
        DataManagerCore first;
        first.LoadOrCreate();
        EXPECT_EQ(log.Texts(), std::vector<std::string>{"Default"});
        EXPECT_EQ(first.Data, GameData());
        EXPECT_EQ(nw::ReadWholeFile(SaveFile()).value(), EncodeGameData(GameData()));
    }
    log.Clear();
    DataManagerCore next;
    next.LoadOrCreate();
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Load From file"});
    EXPECT_EQ(next.Data, GameData());
}

TEST_F(DataManagerTest, SetCoinsShowsTheTotalAndRewritesTheFile) {
    DataManagerCore manager;
    manager.LoadOrCreate();
    std::string text;
    // SetCoins adds its argument to the total: 50 is shown as X50, and the later -20 leaves 30.
    // The text to fill in is optional.
    manager.SetCoins(50, &text);
    EXPECT_EQ(text, "X50");
    EXPECT_EQ(manager.GetCoins(), 50);
    EXPECT_EQ(FileRecord().m_PlayerData.PlayerCoins, 50);
    manager.SetCoins(-20);
    EXPECT_EQ(FileRecord().m_PlayerData.PlayerCoins, 30);
}

TEST_F(DataManagerTest, UnlockAllLevelsSurvivesARestart) {
    DataManagerCore manager;
    manager.LoadOrCreate();
    EXPECT_TRUE(manager.LevelIsUnlock(0, 0));
    EXPECT_FALSE(manager.LevelIsUnlock(0, 1));
    manager.UnlockAllLevels(0);
    // No Save was called, so UnlockAllLevels must have written the file itself, unlike
    // UnlockNextLevel in the next test.
    DataManagerCore restarted;
    restarted.LoadOrCreate();
    for (int level = 0; level < 10; ++level)
        EXPECT_TRUE(restarted.LevelIsUnlock(0, level)) << level;
}

TEST_F(DataManagerTest, UnlockNextLevelIsLostWithoutSaveAndKeptWithIt) {
    DataManagerCore manager;
    manager.LoadOrCreate();
    manager.UnlockNextLevel();
    EXPECT_TRUE(manager.LevelIsUnlock(0, 1));
    DataManagerCore restarted;
    restarted.LoadOrCreate();
    EXPECT_FALSE(restarted.LevelIsUnlock(0, 1));

    manager.Save();
    DataManagerCore saved;
    saved.LoadOrCreate();
    EXPECT_TRUE(saved.LevelIsUnlock(0, 1));
}

TEST_F(DataManagerTest, UnlockAllWeaponsUnlocksEveryWeaponInTheFile) {
    DataManagerCore manager;
    manager.LoadOrCreate();
    manager.UnlockAllWeapons();
    for (const auto& category : FileRecord().m_WeaponData.m_Weapons)
        for (const auto& weapon : category.Weapon)
            EXPECT_TRUE(weapon.unlock);
}

TEST_F(DataManagerTest, CurrentLevelSceneFollowsTheCurrentLevel) {
    DataManagerCore manager;
    manager.LoadOrCreate();
    EXPECT_EQ(manager.CurrentLevelScene(), "Level1");
    // CurrentLevel counts from zero and the scene names from one: 0 gives Level1, 9 gives Level10.
    manager.Data.CurrentLevel = 9;
    EXPECT_EQ(manager.CurrentLevelScene(), "Level10");
}

// Indices beyond the record are refused with an error line instead of touching memory.
TEST_F(DataManagerTest, OutOfRangeIndicesLogAnErrorAndChangeNothing) {
    DataManagerCore manager;
    manager.LoadOrCreate();
    log.Clear();
    EXPECT_FALSE(manager.LevelIsUnlock(0, 10));
    EXPECT_FALSE(manager.LevelIsUnlock(-1, 0));
    manager.Data.CurrentLevel = 9;
    manager.UnlockNextLevel(); // the last level has no next one
    manager.UnlockAllLevels(3);
    manager.Data.CurrentEpisode = 5;
    EXPECT_EQ(manager.CurrentLevelScene(), "");
    // One line per refused call: LevelIsUnlock twice, then UnlockNextLevel, UnlockAllLevels and
    // CurrentLevelScene. The file still equals the default although Data now holds level 9 and
    // episode 5, so none of those calls saved.
    EXPECT_EQ(log.Lines().size(), 5u);
    EXPECT_EQ(FileRecord(), GameData());
}

// An unreadable file is kept aside, never overwritten, and the game goes on with the default.
TEST_F(DataManagerTest, UnreadableFileAtCreationIsKeptAsideAndReplacedByTheDefault) {
    ASSERT_TRUE(nw::WriteFileAtomic(SaveFile(), "not a save"));
    // With this name already taken, the bad file has to move to ".corrupt2" and the older copy
    // must keep its content.
    ASSERT_TRUE(nw::WriteFileAtomic(dir.path() / "Pebblet.Data.corrupt", "older damage"));
    DataManagerCore manager;
    manager.LoadOrCreate();
    EXPECT_EQ(manager.Data, GameData());
    EXPECT_EQ(nw::ReadWholeFile(dir.path() / "Pebblet.Data.corrupt2").value(), "not a save");
    EXPECT_EQ(nw::ReadWholeFile(dir.path() / "Pebblet.Data.corrupt").value(), "older damage");
    EXPECT_EQ(FileRecord(), GameData());
    EXPECT_TRUE(log.Contains("not a serialization stream"));
    EXPECT_TRUE(log.Contains("kept as"));
    EXPECT_EQ(log.Count("Default"), 1);
}

TEST_F(DataManagerTest, LoadOfAVanishedFileKeepsTheRecordInMemory) {
    DataManagerCore manager;
    manager.LoadOrCreate();
    manager.Data.m_PlayerData.PlayerCoins = 7;
    std::filesystem::remove(SaveFile());
    manager.Load();
    EXPECT_EQ(manager.GetCoins(), 7);
    EXPECT_EQ(log.Count("No File Found"), 1);
}

TEST_F(DataManagerTest, SaveOverAnObstacleFailsWithAnErrorLine) {
    std::filesystem::create_directories(SaveFile() / "blocked");
    EXPECT_FALSE(SaveLoadData::SaveData(GameData()));
    EXPECT_TRUE(log.Contains("Save file not written"));
}

TEST_F(DataManagerTest, ComponentIsTheOneInstanceAndSurvivesSceneChanges) {
    nw::Engine engine{{NESTWELL_TEST_DATA "/content", 1}};
    nw::SceneObject& first = nw::CreateObject("Data");
    DataManager& manager = first.Add<DataManager>();
    EXPECT_EQ(DataManager::Instance(), &manager);
    EXPECT_EQ(log.Count("Default"), 1);
    EXPECT_EQ(first.OwnerScene(), &engine.SurvivorsScene());

    nw::Ref<nw::SceneObject> second = &nw::CreateObject("Data again");
    second->Add<DataManager>();
    // After one frame the duplicate's object is gone and the Ref to it tests false. The unchanged
    // counts below show that the second manager neither created nor loaded a record.
    engine.RunFrames(1);
    EXPECT_FALSE(second) << "the second manager's object is destroyed";
    EXPECT_EQ(DataManager::Instance(), &manager);
    EXPECT_EQ(log.Count("Default"), 1);
    EXPECT_EQ(log.Count("Load From file"), 0);
}

} // namespace
