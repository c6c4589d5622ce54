// The default record's save file, spelled out byte by byte from the published MS-NRBF format and
// the layout its reference writer uses:
//  - SerializationHeader (record 0): root id 1, header id -1, version 1.0.
//  - The library record (12) takes id 2, the next id after the root, the first time a class needs it.
//  - Each class record lists member names, then one binary type per member (0 primitive, 1 string,
//    4 class), then the extra type infos in member order (primitive type 8 = Int32, 1 = Boolean;
//    class name plus library id), then the library id; member values follow untyped.
//  - A class-typed member is written as a MemberReference (9); the referenced object gets the next id
//    when the reference is written and is itself written later, first come first written. Strings
//    (6) are written in place and take their id there.
//  - Arrays of records are BinaryArray (7): shape 0 (single), rank 1, length, element type 4 with
//    the element class and library.
//  - The second and later objects of a class reuse the first one's metadata through ClassWithId (1).
//  - All weapons share the one "Weapon" name, so after the first it is a MemberReference.
//  - MessageEnd (11) closes the stream.
#include "frontend/game_data_format.h"
#include "platform/nrbf_reader.h"
#include "tests/save/nrbf_bytes.h"

#include <gtest/gtest.h>

namespace {

using nw::test::Bytes;
using nw::test::I32;
using nw::test::Lps;

std::string Ref(int id) {
    return "\x09" + I32(id);
}
std::string ClassType(std::string_view name) {
    return Lps(name) + I32(2);
}
std::string RecordArray(int id, int length, std::string_view elementClass) {
    return "\x07" + I32(id) + Bytes({0}) + I32(1) + I32(length) + Bytes({4}) + ClassType(elementClass);
}

std::string ExpectedDefaultFile() {
    std::string f;
    f += Bytes({0}) + I32(1) + I32(-1) + I32(1) + I32(0);
    f += "\x0C" + I32(2) + Lps(kGameDataLibrary);

    // 1: GameData; its four records get ids 3 to 6 in member order.
    f += "\x05" + I32(1) + Lps("GameData") + I32(6) + Lps("m_PlayerData") + Lps("m_CharacterData") +
         Lps("m_WeaponData") + Lps("CurrentEpisode") + Lps("CurrentLevel") + Lps("m_EpisodeData");
    f += Bytes({4, 4, 4, 0, 0, 4}) + ClassType("PlayerData") + ClassType("CharacterData") +
         ClassType("WeaponData") + Bytes({8, 8}) + ClassType("EpisodeData[]") + I32(2);
    f += Ref(3) + Ref(4) + Ref(5) + I32(0) + I32(0) + Ref(6);

    f += "\x05" + I32(3) + Lps("PlayerData") + I32(1) + Lps("PlayerCoins") + Bytes({0, 8}) + I32(2) + I32(0);
    f += "\x05" + I32(4) + Lps("CharacterData") + I32(1) + Lps("CurrentCharacter") + Bytes({0, 8}) + I32(2) +
         I32(0);
    // 5: WeaponData; m_Weapons becomes 7.
    f += "\x05" + I32(5) + Lps("WeaponData") + I32(4) + Lps("CurrentLightWeapon") +
         Lps("CurrentHeavyWeapon") + Lps("CurrentRangedWeapon") + Lps("m_Weapons") +
         Bytes({0, 0, 0, 4, 8, 8, 8}) + ClassType("WeaponCategoriesData[]") + I32(2) + I32(0) + I32(0) +
         I32(0) + Ref(7);
    // 6: the episodes array, its one episode becomes 8; 7: the two weapon categories, 9 and 10.
    f += RecordArray(6, 1, "EpisodeData") + Ref(8);
    f += RecordArray(7, 2, "WeaponCategoriesData") + Ref(9) + Ref(10);
    // 8: the episode, 10 levels, unlocked; its level array becomes 11.
    f += "\x05" + I32(8) + Lps("EpisodeData") + I32(3) + Lps("EpisodeTotalLevel") + Lps("Unlock") +
         Lps("m_LevelData") + Bytes({0, 0, 4, 8, 1}) + ClassType("LevelData[]") + I32(2) + I32(10) +
         Bytes({1}) + Ref(11);
    // 9 and 10: the categories; their weapon arrays become 12 and 13.
    f += "\x05" + I32(9) + Lps("WeaponCategoriesData") + I32(1) + Lps("Weapon") + Bytes({4}) +
         ClassType("WeaponSelectionData[]") + I32(2) + Ref(12);
    f += "\x01" + I32(10) + I32(9) + Ref(13);
    // 11: the ten levels, 14 to 23; 12 and 13: five weapons each, 24 to 28 and 29 to 33.
    f += RecordArray(11, 10, "LevelData");
    for (int id = 14; id <= 23; ++id)
        f += Ref(id);
    f += RecordArray(12, 5, "WeaponSelectionData");
    for (int id = 24; id <= 28; ++id)
        f += Ref(id);
    f += RecordArray(13, 5, "WeaponSelectionData");
    for (int id = 29; id <= 33; ++id)
        f += Ref(id);
    // 14 to 23: the levels; their names take ids 34 to 43 where they are written.
    f += "\x05" + I32(14) + Lps("LevelData") + I32(2) + Lps("LevelSceneName") + Lps("Unlock") +
         Bytes({1, 0, 1}) + I32(2) + "\x06" + I32(34) + Lps("Level1") + Bytes({1});
    for (int n = 2; n <= 10; ++n)
        f += "\x01" + I32(13 + n) + I32(14) + "\x06" + I32(33 + n) + Lps("Level" + std::to_string(n)) +
             Bytes({0});
    // 24 to 33: the weapons; the first of each category unlocked; the shared name is 44.
    f += "\x05" + I32(24) + Lps("WeaponSelectionData") + I32(2) + Lps("Name") + Lps("unlock") +
         Bytes({1, 0, 1}) + I32(2) + "\x06" + I32(44) + Lps("Weapon") + Bytes({1});
    for (int id = 25; id <= 33; ++id)
        f += "\x01" + I32(id) + I32(24) + Ref(44) + Bytes({id == 29 ? 1 : 0});
    f += Bytes({11});
    return f;
}

TEST(GameDataGolden, DefaultRecordFileIsByteExact) {
    std::string expected = ExpectedDefaultFile();
    std::string written = EncodeGameData(GameData());
    ASSERT_EQ(written.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(static_cast<uint8_t>(written[i]), static_cast<uint8_t>(expected[i]))
            << "first difference at byte " << i;
}

TEST(GameDataGolden, HandSpelledFileReadsAsTheDefaultRecord) {
    std::string error;
    auto data = DecodeGameData(ExpectedDefaultFile(), &error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(*data, GameData());
}

} // namespace
