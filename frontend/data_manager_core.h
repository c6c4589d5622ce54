#pragma once
// What DataManager does, without the engine: keeps the progress record in memory and in the save
// file and offers the operations on it. The save command uses it on any file.
#include "frontend/game_data.h"

#include <filesystem>
#include <string>

class DataManagerCore {
public:
    GameData Data;

    // `saveFile` empty means the game's save file in the data folder.
    explicit DataManagerCore(std::filesystem::path saveFile = {}) : saveFile_(std::move(saveFile)) {}

    // Loads the save file ("Load From file"), or creates it with the default record ("Default").
    // A file that exists but cannot be read is kept aside as "<file>.corrupt" and replaced by the
    // default, so later operations work on a readable file.
    void LoadOrCreate();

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
