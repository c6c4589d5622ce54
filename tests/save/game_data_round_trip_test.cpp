/*
 * Encodes game records and decodes them again, expecting equality for the default, for one with
 * changed fields and for one with empty lists.
 */
#include "frontend/game_data_format.h"

#include <gtest/gtest.h>

namespace {

TEST(GameDataRoundTrip, RecordsWithNonAsciiAndUnusualContentComeBackEqual) {
    GameData varied;
    varied.m_PlayerData.PlayerCoins = -42;
    varied.m_CharacterData.CurrentCharacter = 3;
    varied.m_WeaponData.CurrentRangedWeapon = 4;
    varied.CurrentEpisode = 1;
    varied.CurrentLevel = 1;
    varied.m_EpisodeData.emplace_back(3, true);
    // These names cover UTF-8 characters of two, three and four bytes, and a text of 300 bytes,
    // whose length prefix takes two bytes.
    varied.m_EpisodeData[1].m_LevelData = {LevelData("Küche", true), LevelData("台所 🚀", false),
                                           LevelData(std::string(300, 'z'), true)};
    varied.m_WeaponData.m_Weapons[1].Weapon[2].Name = "Ракета";
    varied.m_WeaponData.m_Weapons[0].Weapon[0].Name = "";

    GameData empty;
    empty.m_EpisodeData.clear();
    empty.m_WeaponData.m_Weapons = {WeaponCategoriesData(0)};

    for (const GameData& data : {GameData(), varied, empty}) {
        std::string error;
        auto back = DecodeGameData(EncodeGameData(data), &error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(*back, data);
    }
    // Spelling out the bytes pins the stored name as UTF-8, whatever encoding the source's
    // literals get.
    EXPECT_EQ(DecodeGameData(EncodeGameData(varied))->m_EpisodeData[1].m_LevelData[1].LevelSceneName,
              "\xE5\x8F\xB0\xE6\x89\x80 \xF0\x9F\x9A\x80");
}

} // namespace
