/*
 * Builds the fixed byte streams that serve as fuzz seeds, plus the boxed sample values one of them
 * contains. Three streams are GameData records passed through EncodeGameData, one is an object
 * graph put together with GraphBuilder and written by WriteGraph, and one is spelled out by hand.
 * The corpus test compares the results byte for byte with committed files, so changing a value
 * here means rewriting those files too.
 */
#include "tests/save/seed_streams.h"

#include "frontend/game_data_format.h"
#include "platform/nrbf_writer.h"
#include "tests/save/nrbf_bytes.h"

namespace nw::test {
namespace {

using namespace nw::nrbf;

// Text whose byte length differs from its character count: "Küche – 台所" is 10 characters but 17
// bytes in UTF-8. It also brings in an empty level name and lists of unequal length.
GameData VariedRecord() {
    GameData data;
    data.m_PlayerData.PlayerCoins = 123456;
    data.CurrentLevel = 3;
    data.m_EpisodeData.emplace_back(2, false);
    data.m_EpisodeData[1].m_LevelData = {LevelData("Küche – 台所", true), LevelData("", false)};
    data.m_WeaponData.m_Weapons.emplace_back(0);
    data.m_WeaponData.m_Weapons[0].Weapon[3].Name = "Ракета 🚀";
    return data;
}

// The cleared lists are still written as members, which gives the reader arrays of length zero.
GameData EmptyRecord() {
    GameData data;
    data.m_EpisodeData.clear();
    data.m_WeaponData.m_Weapons.clear();
    return data;
}

// Every primitive type, boxed values, null runs of each length class, string and object arrays,
// a rectangular array with lower bounds, a system class and a cycle.
std::string GenericGraph() {
    // Leaves are added first, because an object that refers to another needs the ObjectRef that
    // Add returned for it.
    GraphBuilder b;
    ObjectRef primitives = b.Add(ArrayObject{ArrayShape::Single,
                                             TypeInfo::Of(PrimitiveType::Int64),
                                             {3},
                                             {},
                                             {int64_t{-1}, int64_t{0}, int64_t{INT64_MAX}}});
    std::vector<Value> objects{b.AddString("é")};
    for (const Value& v : BoxedSampleValues())
        objects.push_back(v);
    // A run of 300 does not fit a one-byte count, so it needs the wider null record; the two nulls
    // in the samples make a short run. With the string, 14 samples, 300 nulls and the closing
    // true, the array has 316 elements.
    objects.resize(objects.size() + 300, Null{});
    objects.push_back(true);
    ObjectRef boxed = b.Add(
        ArrayObject{ArrayShape::Single, TypeInfo{}, {static_cast<int32_t>(objects.size())}, {}, objects});
    ObjectRef strings = b.Add(ArrayObject{ArrayShape::Single,
                                          TypeInfo::String(),
                                          {4},
                                          {},
                                          {b.AddString("a"), Null{}, b.AddString("a"), b.AddString("")}});
    // Two by two with lower bounds 1 and -1, so the first index runs from 1 to 2 and the second
    // from -1 to 0.
    ObjectRef grid = b.Add(ArrayObject{ArrayShape::RectangularOffset,
                                       TypeInfo::Of(PrimitiveType::Double),
                                       {2, 2},
                                       {1, -1},
                                       {0.0, 1.0, 2.0, 3.0}});
    ClassObject system{
        "System.Version", "", {{"_Major", TypeInfo::Of(PrimitiveType::Int32)}}, true, {int32_t{4}}};
    ObjectRef version = b.Add(system);
    ObjectRef node = b.Add(ClassObject{
        "Node",
        "Tests",
        {{"next", TypeInfo::Class("Node", "Tests")},
         {"items", TypeInfo{BinaryType::ObjectArray, PrimitiveType::None, {}, {}}},
         {"longs", TypeInfo{BinaryType::PrimitiveArray, PrimitiveType::Int64, {}, {}}},
         {"names", TypeInfo{BinaryType::StringArray, PrimitiveType::None, {}, {}}},
         {"grid", TypeInfo{}},
         {"version", TypeInfo{BinaryType::SystemClass, PrimitiveType::None, "System.Version", {}}}},
        true,
        {Null{}, boxed, primitives, strings, grid, version}});
    // A copy of node taken while its first value is still null. The cycle can be closed only once
    // both refs exist; the two nodes then point at each other and share the same arrays and
    // version.
    ObjectRef second = b.Add(std::get<ClassObject>(b.At(node)));
    std::get<ClassObject>(b.At(node)).values[0] = second;
    std::get<ClassObject>(b.At(second)).values[0] = node; // a cycle
    return WriteGraph(b.Finish(node)).value();
}

// What writers that leave out member types produce: ClassWithMembers with boxed values, an
// object written in place where it is first needed, and a library record in mid-stream.
std::string UntypedStream() {
    std::string s = Bytes({0}) + I32(1) + I32(-1) + I32(1) + I32(0);
    s += Bytes({12}) + I32(2) + Lps("Other");
    // Pair ends with the number 2 that the line above gave to "Other", so the library has to come
    // first. The same holds for Inner and "Third".
    s += Bytes({3}) + I32(1) + Lps("Pair") + I32(2) + Lps("left") + Lps("right") + I32(2);
    s += Bytes({8, 8}) + I32(7);
    // The value of "right" is Inner itself, with the "Third" library record pushed in just ahead
    // of it, and the string "inline" is likewise written in place as the value of x.
    s += Bytes({12}) + I32(4) + Lps("Third") + Bytes({3}) + I32(3) + Lps("Inner") + I32(1) + Lps("x") +
         I32(4) + Bytes({6}) + I32(5) + Lps("inline");
    s += Bytes({11});
    return s;
}

} // namespace

// The literal types choose the primitive type, so 1.5f and 2.5 are different cases. The two nulls
// must stay adjacent to form a run.
std::vector<Value> BoxedSampleValues() {
    return {Null{},
            Null{},
            int16_t{-2},
            uint16_t{2},
            uint32_t{3},
            uint64_t{4},
            int8_t{-5},
            uint8_t{5},
            1.5f,
            2.5,
            Char{U'ß'},
            Decimal{"12.50"},
            TimeSpan{600000000},
            DateTime{0x4000000000000001ull}};
}

// The mutation test picks seeds by iteration modulo the list size, so adding or reordering entries
// changes what a given iteration number reproduces.
std::vector<SeedStream> SeedStreams() {
    return {{"default_record.nrbf", EncodeGameData(GameData())},
            {"varied_record.nrbf", EncodeGameData(VariedRecord())},
            {"empty_arrays_record.nrbf", EncodeGameData(EmptyRecord())},
            {"generic_graph.nrbf", GenericGraph()},
            {"untyped_members.nrbf", UntypedStream()}};
}

} // namespace nw::test
