/*
 * Holds the progress record in Data and moves it between memory and the save file, whose path
 * File() works out on each call. LoadOrCreate is the starting point: it fills Data from the file
 * or falls back to the default record. SetCoins, UnlockAllLevels and UnlockAllWeapons change Data
 * and then write it out through SaveAndLoad, while UnlockNextLevel changes memory alone. Level()
 * does the range checks for lookups by episode and level.
 */
#include "frontend/data_manager_core.h"

#include "frontend/save_load_data.h"
#include "platform/log.h"

#include <optional>

std::filesystem::path DataManagerCore::File() const {
    return saveFile_.empty() ? SaveLoadData::FilePath() : saveFile_;
}

void DataManagerCore::LoadOrCreate() {
    std::filesystem::path file = File();
    if (SaveLoadData::FileCheck(file)) {
        if (std::optional<GameData> loaded = SaveLoadData::LoadData(file)) {
            Data = std::move(*loaded);
            nw::Debug::Log("Load From file");
            return;
        }
        // Control falls through to the default record. After a successful rename the check below
        // finds no file and the default is written; after a failed one this method writes nothing.
        KeepUnreadableFileAside(file);
    }
    Data = GameData();
    // With the unreadable file still in place, saving over it would lose it.
    if (!SaveLoadData::FileCheck(file))
        SaveLoadData::SaveData(Data, file);
    nw::Debug::Log("Default");
}

// The player's progress may still be recoverable by hand, so the unreadable file is renamed,
// never overwritten: "<file>.corrupt", or "<file>.corrupt2" and on when that name is taken.
void DataManagerCore::KeepUnreadableFileAside(const std::filesystem::path& file) {
    std::error_code ec;
    // Tries ".corrupt", then ".corrupt2" up to ".corrupt999", and takes the first free name. A
    // failed rename ends the search and reaches the error below, as does running out of names.
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path aside = file;
        aside += n == 1 ? ".corrupt" : ".corrupt" + std::to_string(n);
        // The error-code overloads report a filesystem failure without throwing; if exists()
        // itself fails, it returns false and the rename is tried.
        if (std::filesystem::exists(aside, ec))
            continue;
        std::filesystem::rename(file, aside, ec);
        if (ec)
            break;
        nw::Debug::LogError("Unreadable save file kept as " + aside.string() +
                            "; starting from the default record");
        return;
    }
    nw::Debug::LogError("Unreadable save file " + file.string() +
                        " could not be moved aside; the default record is used and not saved over it");
}

// The amount is added, not assigned: with 50 in the record, 20 gives 70 and the text "X70", and a
// negative amount subtracts.
void DataManagerCore::SetCoins(int coins, std::string* text) {
    Data.m_PlayerData.PlayerCoins += coins;
    if (text)
        *text = "X" + std::to_string(Data.m_PlayerData.PlayerCoins);
    SaveAndLoad();
}

void DataManagerCore::Save() {
    SaveLoadData::SaveData(Data, File());
}

void DataManagerCore::Load() {
    if (std::optional<GameData> loaded = SaveLoadData::LoadData(File()))
        Data = std::move(*loaded);
}

void DataManagerCore::SaveAndLoad() {
    // The order matters: loading first would replace the unsaved change with the file's older
    // values.
    Save();
    Load();
}

// The pointer leads into Data, so it must not be kept across a Load, which replaces the lists.
const LevelData* DataManagerCore::Level(int episode, int level) const {
    if (episode < 0 || static_cast<size_t>(episode) >= Data.m_EpisodeData.size())
        return nullptr;
    const auto& levels = Data.m_EpisodeData[static_cast<size_t>(episode)].m_LevelData;
    if (level < 0 || static_cast<size_t>(level) >= levels.size())
        return nullptr;
    return &levels[static_cast<size_t>(level)];
}

bool DataManagerCore::LevelIsUnlock(int Episodeindex, int Levelindex) const {
    const LevelData* level = Level(Episodeindex, Levelindex);
    if (!level) {
        nw::Debug::LogError("LevelIsUnlock: no level " + std::to_string(Levelindex) + " in episode " +
                            std::to_string(Episodeindex));
        return false;
    }
    return level->Unlock;
}

std::string DataManagerCore::CurrentLevelScene() const {
    const LevelData* level = Level(Data.CurrentEpisode, Data.CurrentLevel);
    if (!level) {
        nw::Debug::LogError("CurrentLevelScene: no level " + std::to_string(Data.CurrentLevel) +
                            " in episode " + std::to_string(Data.CurrentEpisode));
        return {};
    }
    return level->LevelSceneName;
}

void DataManagerCore::UnlockNextLevel() {
    // One call vets both the episode and the next level, which keeps the indexing below in range.
    // With ten levels, CurrentLevel 8 unlocks index 9, while 9 is refused because index 10 does
    // not exist.
    if (!Level(Data.CurrentEpisode, Data.CurrentLevel + 1)) {
        nw::Debug::LogError("UnlockNextLevel: level " + std::to_string(Data.CurrentLevel) +
                            " is the last of its episode");
        return;
    }
    Data.m_EpisodeData[static_cast<size_t>(Data.CurrentEpisode)]
        .m_LevelData[static_cast<size_t>(Data.CurrentLevel + 1)]
        .Unlock = true;
}

void DataManagerCore::UnlockAllLevels(int episode) {
    if (episode < 0 || static_cast<size_t>(episode) >= Data.m_EpisodeData.size()) {
        nw::Debug::LogError("UnlockAllLevels: no episode " + std::to_string(episode));
        return;
    }
    for (LevelData& level : Data.m_EpisodeData[static_cast<size_t>(episode)].m_LevelData)
        level.Unlock = true;
    SaveAndLoad();
}

void DataManagerCore::UnlockAllWeapons() {
    for (WeaponCategoriesData& category : Data.m_WeaponData.m_Weapons)
        for (WeaponSelectionData& weapon : category.Weapon)
            weapon.unlock = true;
    SaveAndLoad();
}
