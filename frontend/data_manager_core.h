#pragma once
// Keeps the progress record in memory and in the save file, and offers the operations that the
// scenes' callback lists call on it. One manager lives for the whole run of the app.
#include "frontend/game_data.h"

#include <filesystem>
#include <string>

class DataManager {
public:
    // The manager that was created first and is still alive, or null.
    static DataManager* Instance();

    GameData Data;

    // `saveFile` empty means the game's save file in the data folder.
    explicit DataManager(std::filesystem::path saveFile = {});
    ~DataManager();
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    // The creation step: becomes Instance and loads the save file, or creates it with the default
    // record. A file that exists but cannot be read is kept aside as "<file>.corrupt" and replaced
    // by the default. False when another manager is already alive: this one is then to be destroyed.
    bool Create();

    // Adds `coins` (shown as "X<total>" in `text` when given), then SaveAndLoad.
    void SetCoins(int coins, std::string* text = nullptr);
    int GetCoins() const { return Data.m_PlayerData.PlayerCoins; }

    void Save();
    // Replaces Data with the file's record; keeps Data when the file cannot be read.
    void Load();
    // Saves, then reads the record back so Data is always what the file holds.
    void SaveAndLoad();

    bool LevelIsUnlock(int Episodeindex, int Levelindex) const;
    std::string CurrentLevelScene() const;
    // In memory only: lost unless something saves afterwards.
    void UnlockNextLevel();
    void UnlockAllLevels(int episode);
    void UnlockAllWeapons();

private:
    std::filesystem::path File() const;
    void KeepUnreadableFileAside(const std::filesystem::path& file);
    const LevelData* Level(int episode, int level) const;

    std::filesystem::path saveFile_;
};
