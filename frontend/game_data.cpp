/*
 * Builds the starting contents of the progress record. Default construction already fills the
 * weapon and episode lists, so code that restores a saved record has to clear them before adding
 * its own entries.
 */
#include "frontend/game_data.h"

#include <algorithm>

namespace {
constexpr int kWeaponCategories = 2;
constexpr int kWeaponsPerCategory = 5;
constexpr int kLevelsInFirstEpisode = 10;
} // namespace

// A negative size counts as zero; unclamped, the cast to size_t would ask for an enormous vector.
WeaponCategoriesData::WeaponCategoriesData(int size) : Weapon(static_cast<size_t>(std::max(size, 0))) {}

WeaponData::WeaponData() {
    for (int c = 0; c < kWeaponCategories; ++c) {
        WeaponCategoriesData category(kWeaponsPerCategory);
        for (int w = 0; w < kWeaponsPerCategory; ++w)
            category.Weapon[static_cast<size_t>(w)] = WeaponSelectionData(w == 0);
        m_Weapons.push_back(std::move(category));
    }
}

// Only the list size is clamped; EpisodeTotalLevel keeps the number as given.
EpisodeData::EpisodeData(int totalLevels, bool unlocked)
    : EpisodeTotalLevel(totalLevels), Unlock(unlocked),
      m_LevelData(static_cast<size_t>(std::max(totalLevels, 0))) {}

GameData::GameData() {
    EpisodeData episode(kLevelsInFirstEpisode, true);
    for (int i = 0; i < kLevelsInFirstEpisode; ++i)
        episode.m_LevelData[static_cast<size_t>(i)] = LevelData("Level" + std::to_string(i + 1), i == 0);
    m_EpisodeData.push_back(std::move(episode));
}
