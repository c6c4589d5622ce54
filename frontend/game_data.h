#pragma once
// The progress record kept in the save file. Plain records: they only set their initial values;
// the member names are the names written into the file.
#include <string>
#include <vector>

struct PlayerData {
    int PlayerCoins = 0;

    explicit PlayerData(int coins = 0) : PlayerCoins(coins) {}
    bool operator==(const PlayerData&) const = default;
};

struct CharacterData {
    int CurrentCharacter = 0;

    explicit CharacterData(int character = 0) : CurrentCharacter(character) {}
    bool operator==(const CharacterData&) const = default;
};

struct WeaponSelectionData {
    std::string Name = "Weapon";
    bool unlock = false;

    explicit WeaponSelectionData(bool unlocked = false) : unlock(unlocked) {}
    bool operator==(const WeaponSelectionData&) const = default;
};

struct WeaponCategoriesData {
    std::vector<WeaponSelectionData> Weapon;

    // `size` locked entries, for the owner to fill in.
    explicit WeaponCategoriesData(int size = 0);
    bool operator==(const WeaponCategoriesData&) const = default;
};

struct WeaponData {
    int CurrentLightWeapon = 0;
    int CurrentHeavyWeapon = 0;
    int CurrentRangedWeapon = 0;
    std::vector<WeaponCategoriesData> m_Weapons;

    // Two categories of five weapons, the first of each unlocked.
    WeaponData();
    bool operator==(const WeaponData&) const = default;
};

struct LevelData {
    std::string LevelSceneName;
    bool Unlock = false;

    explicit LevelData(std::string sceneName = {}, bool unlocked = false)
        : LevelSceneName(std::move(sceneName)), Unlock(unlocked) {}
    bool operator==(const LevelData&) const = default;
};

struct EpisodeData {
    int EpisodeTotalLevel = 0;
    bool Unlock = false;
    std::vector<LevelData> m_LevelData;

    // `totalLevels` empty levels, for the owner to fill in.
    explicit EpisodeData(int totalLevels = 0, bool unlocked = false);
    bool operator==(const EpisodeData&) const = default;
};

struct GameData {
    PlayerData m_PlayerData;
    CharacterData m_CharacterData;
    WeaponData m_WeaponData;
    int CurrentEpisode = 0;
    int CurrentLevel = 0;
    std::vector<EpisodeData> m_EpisodeData;

    // One unlocked episode of ten levels, "Level1" to "Level10", only the first unlocked.
    GameData();
    bool operator==(const GameData&) const = default;
};
