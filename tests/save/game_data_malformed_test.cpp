// Save files that must not load: each gives none and one clear error line, and is left as it was.
#include "frontend/game_data_format.h"
#include "frontend/save_load_data.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/nrbf_reader.h"
#include "platform/nrbf_writer.h"
#include "tests/save/nrbf_bytes.h"
#include "tests/support/temp_folder.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace nw::nrbf;
using nw::test::Bytes;
using nw::test::I32;
using nw::test::Lps;
using nw::test::ReplaceOnce;

// The valid file that the cases damage. Their patterns are cut from its layout, so a change to the
// default record or to the writer's output can leave a pattern without a match.
const std::string kDefault = EncodeGameData(GameData());
// Seventeen bytes: the record type, then four Int32 values for root id 1, header id -1 and version
// 1.0. The major version fills bytes 9 to 12, which the version 2.0 case swaps out.
const std::string kHeader = Bytes({0}) + I32(1) + I32(-1) + I32(1) + I32(0);
std::string Ref(int id) {
    return "\x09" + I32(id);
}

// The default record's graph, changed by `edit`, written consistently by our writer.
std::string Edited(const std::function<void(Graph&)>& edit) {
    // The result is a well-formed stream, so the refusal has to come from the game record's own
    // checks. An edit must change members and values together, because WriteGraph refuses a class
    // whose counts or value types disagree.
    Graph graph = ReadGraph(kDefault).value();
    edit(graph);
    return WriteGraph(graph).value();
}
// Returns a reference into the graph, so changes made through it reach the stream that Edited
// writes.
ClassObject& Root(Graph& g) {
    return std::get<ClassObject>(g.objects.at(g.rootId));
}

// Each Box has one member of type 2 (object), which needs no extra type info, and its value is the
// next Box written in place. Nesting thus grows by one per turn, to 100 against a limit of 64, and
// a null record (10) fills the innermost member.
std::string NestedTooDeep() {
    std::string s = kHeader + Bytes({12}) + I32(2) + Lps("L");
    for (int i = 0; i < 100; ++i)
        s += Bytes({5}) + I32(i + 3) + Lps("Box") + I32(1) + Lps("v") + Bytes({2}) + I32(2);
    return s + Bytes({10, 11});
}

// A class whose one member has a name of 1 MiB, then 99 more objects of it, each a ClassWithId
// record of nine bytes: 100 MiB of names from a stream of 1 MiB.
std::string ClassNamesRepeated() {
    // The root is an object array (16) of 100 slots: the class record below fills one and the
    // loop's ids 4 to 102 fill the other 99. The limit is 64 MiB, so names have to be counted for
    // each object that gets them, not once as they are read.
    std::string s = kHeader + Bytes({12}) + I32(2) + Lps("L") + Bytes({16}) + I32(1) + I32(100);
    s += Bytes({5}) + I32(3) + Lps("C") + I32(1) + Lps(std::string(1 << 20, 'm')) + Bytes({0, 8}) + I32(2) +
         I32(0);
    for (int id = 4; id < 103; ++id)
        s += Bytes({1}) + I32(id) + I32(3) + I32(0);
    return s + Bytes({11});
}

// A library named with 1 MiB, and a class of 100 members each typed as a class of that library.
std::string LibraryNamesRepeated() {
    std::string s = kHeader + Bytes({12}) + I32(2) + Lps(std::string(1 << 20, 'L'));
    s += Bytes({5}) + I32(1) + Lps("C") + I32(100);
    for (int i = 0; i < 100; ++i)
        s += Lps("m");
    // A class record lists all member names, then all type bytes, then all type infos, and only
    // then its library id and values, so a member cannot be written whole in one loop.
    for (int i = 0; i < 100; ++i)
        s += Bytes({4});
    for (int i = 0; i < 100; ++i)
        s += Lps("T") + I32(2);
    s += I32(2);
    for (int i = 0; i < 100; ++i)
        s += Bytes({10});
    return s + Bytes({11});
}

// Twenty levels naming one string object of 1 MiB: a file of 1 MiB, a record of 20 MiB.
std::string OneNameSharedByManyLevels() {
    GameData data;
    // Equal names are encoded as one string object with references to it, which keeps the file
    // small. The decoded record would hold a copy per level, and 20 MiB is over the 16 MiB limit.
    data.m_EpisodeData[0].m_LevelData.assign(20, LevelData(std::string(1 << 20, 'n'), false));
    return EncodeGameData(data);
}

struct Case {
    const char* name;
    std::string bytes;
    std::string error; // a fragment of the expected error
};

std::vector<Case> Cases() {
    // A few values are worked out from the layout. The huge primitive array is refused at byte 22,
    // after 17 header bytes, one type byte and a four-byte id. The prefix FF FF FF FF 07 carries 7
    // bits per byte, low group first, and gives 2147483647. The long root name is cut after 64
    // bytes: "Game", the line break and "Data" make 9, and 55 of the x follow. Member numbers in
    // the errors count from zero, so CurrentLevel is member 4.
    return {
        {"empty file", "", "byte 0: stream ends inside a record"},
        {"a text file", "hello, world", "byte 0: not a serialization stream"},
        {"class record first", "\x05" + kDefault.substr(1), "not a serialization stream"},
        {"format version 2.0", kHeader.substr(0, 9) + I32(2) + kDefault.substr(13),
         "byte 9: unsupported format version 2.0"},
        {"unknown record between objects", kDefault.substr(0, kDefault.size() - 1) + Bytes({21, 11}),
         "unexpected unknown record type 21 between objects"},
        {"message end where a value belongs", ReplaceOnce(kDefault, Ref(3), Bytes({11}) + I32(3)),
         "unexpected MessageEnd (11) where a value belongs"},
        {"null run outside an array", ReplaceOnce(kDefault, Ref(3), Bytes({13, 2})), "outside an array"},
        {"huge member count",
         ReplaceOnce(kDefault, Lps("GameData") + I32(6), Lps("GameData") + I32(0x7FFFFFFF)),
         "member count 2147483647 is out of range"},
        {"negative member count", ReplaceOnce(kDefault, Lps("GameData") + I32(6), Lps("GameData") + I32(-1)),
         "member count -1 is out of range"},
        {"huge array length",
         ReplaceOnce(kDefault, I32(11) + Bytes({0}) + I32(1) + I32(10),
                     I32(11) + Bytes({0}) + I32(1) + I32(0x7FFFFFFF)),
         "array of more than"},
        {"negative array length",
         ReplaceOnce(kDefault, I32(11) + Bytes({0}) + I32(1) + I32(10),
                     I32(11) + Bytes({0}) + I32(1) + I32(-5)),
         "negative array length -5"},
        {"array rank out of range",
         ReplaceOnce(kDefault, I32(11) + Bytes({0}) + I32(1), I32(11) + Bytes({0}) + I32(1000)),
         "array rank 1000 is out of range"},
        {"huge primitive array",
         kHeader + Bytes({15}) + I32(1) + I32(0x10000000) + Bytes({8}) + I32(0) + Bytes({11}),
         "byte 22: more than 1000000 values in the stream"},
        {"primitive array longer than the stream",
         kHeader + Bytes({15}) + I32(1) + I32(200000) + Bytes({8}) + I32(0) + Bytes({11}),
         "200000 array elements do not fit the stream"},
        {"huge null run", ReplaceOnce(kDefault, Ref(14), Bytes({14}) + I32(0x7FFFFFFF)),
         "a run of 2147483647 nulls overflows the array"},
        {"huge string length", ReplaceOnce(kDefault, Lps("GameData"), "\xFF\xFF\xFF\xFF\x07GameData"),
         "string of 2147483647 bytes"},
        {"string length prefix of six bytes",
         ReplaceOnce(kDefault, Lps("GameData"), "\xFF\xFF\xFF\xFF\xFF\x01"), "string length"},
        {"objects nested too deep", NestedTooDeep(), "objects nested deeper than 64"},
        {"class names repeated by ClassWithId", ClassNamesRepeated(),
         "more than 67108864 bytes of class, member and library names"},
        {"library name repeated by member types", LibraryNamesRepeated(),
         "more than 67108864 bytes of class, member and library names"},
        {"one long name shared by many levels", OneNameSharedByManyLevels(),
         "LevelSceneName: the record's strings come to more than 16777216 bytes"},
        {"dangling reference", ReplaceOnce(kDefault, Ref(14), Ref(99)),
         "reference to object 99, which the stream lacks"},
        {"cyclic reference back to the root", ReplaceOnce(kDefault, Ref(14), Ref(1)),
         "refers to object 1 a second time (a shared or cyclic reference)"},
        {"record shared by two categories", ReplaceOnce(kDefault, Ref(9) + Ref(10), Ref(9) + Ref(9)),
         "refers to object 9 a second time"},
        {"object id defined twice",
         ReplaceOnce(kDefault, Bytes({5}) + I32(14) + Lps("LevelData"),
                     Bytes({5}) + I32(3) + Lps("LevelData")),
         "object id 3 is defined twice"},
        {"metadata of an unknown object",
         ReplaceOnce(kDefault, Bytes({1}) + I32(15) + I32(14), Bytes({1}) + I32(15) + I32(77)),
         "names metadata of object 77"},
        {"undeclared library", ReplaceOnce(kDefault, Lps("PlayerData") + I32(2), Lps("PlayerData") + I32(9)),
         "library id 9 has no library record before it"},
        {"boolean byte 2", ReplaceOnce(kDefault, Lps("Level1") + Bytes({1}), Lps("Level1") + Bytes({2})),
         "boolean byte 2"},
        {"invalid UTF-8 in a string", ReplaceOnce(kDefault, Lps("Level1"), Lps("Level\xFF")),
         "string is not valid UTF-8"},
        {"bytes after the message end", kDefault + "x", "1 bytes after the end of the message"},
        {"another class at the root",
         WriteGraph(Graph{1,
                          {{1, ClassObject{"PlayerData",
                                           "L",
                                           {{"PlayerCoins", TypeInfo::Of(PrimitiveType::Int32)}},
                                           true,
                                           {int32_t{5}}}}}})
             .value(),
         "not a GameData record: the root is a PlayerData, not a GameData"},
        {"a string at the root", WriteGraph(Graph{1, {{1, StringObject{"GameData"}}}}).value(),
         "the root is not a class"},
        {"a root class named with a line break and at length",
         WriteGraph(Graph{1, {{1, ClassObject{"Game\nData" + std::string(100, 'x'), "L", {}, true, {}}}}})
             .value(),
         "the root is a Game\\x0AData" + std::string(55, 'x') + "..., not a GameData"},
        {"a member named with a line break",
         ReplaceOnce(kDefault, Lps("CurrentLevel"), Lps("Current\rLevel")),
         "member 4 is Current\\x0DLevel, not CurrentLevel"},
        {"member renamed", ReplaceOnce(kDefault, Lps("CurrentLevel"), Lps("CurrentLevex")),
         "member 4 is CurrentLevex, not CurrentLevel"},
        {"member of another type", Edited([](Graph& g) {
             // Member 3 is CurrentEpisode. Its type and value change together, or the writer would
             // refuse the graph before the decoder saw it.
             Root(g).members[3].type.primitive = PrimitiveType::Int64;
             Root(g).values[3] = int64_t{0};
         }),
         "GameData.CurrentEpisode has another member type"},
        {"member missing", Edited([](Graph& g) {
             Root(g).members.pop_back();
             Root(g).values.pop_back();
         }),
         "GameData has 5 members, not 6"},
        {"null record", Edited([](Graph& g) { Root(g).values[0] = Null{}; }), "m_PlayerData is null"},
        {"numbers where the episodes belong", Edited([](Graph& g) {
             // Member 5 refers to the episodes array. The default has one episode, so a single
             // number still matches the array's stored length and only the element type is wrong.
             auto& episodes = std::get<ArrayObject>(g.objects.at(std::get<ObjectRef>(Root(g).values[5]).id));
             episodes.element = TypeInfo::Of(PrimitiveType::Int32);
             episodes.elements = {int32_t{1}};
         }),
         "m_EpisodeData is not a one-dimensional array of records"},
    };
}

// Takes each case down two paths: DecodeGameData on the bytes, for the error text, and
// SaveLoadData::LoadData on a file, for the log line and the untouched content.
TEST(GameDataMalformed, EveryCaseGivesNoneAndOneErrorLineAndLeavesTheFile) {
    nw::TempFolder dir;
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        // ReplaceOnce gives an empty string when its pattern is missing or ambiguous. Only the
        // "empty file" case may be empty, and it is told apart by its first letter, so the name of
        // another case must not begin with "e".
        ASSERT_TRUE(c.name[0] == 'e' || !c.bytes.empty())
            << "the case's pattern no longer matches the default file";
        std::string error;
        EXPECT_FALSE(DecodeGameData(c.bytes, &error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // Names from the stream end up in the message, so a line break inside one has to be
        // escaped; two cases above carry such names.
        EXPECT_EQ(error.find_first_of("\n\r"), std::string::npos) << "one line: " << error;

        auto file = dir.path() / "Pebblet.Data";
        ASSERT_TRUE(nw::WriteFileAtomic(file, c.bytes));
        // Created after the file is written and anew for each case, so it holds the lines of this
        // load alone.
        nw::LogCapture capture;
        EXPECT_FALSE(SaveLoadData::LoadData(file));
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].level, nw::LogLevel::Error);
        EXPECT_TRUE(capture.Contains(c.error)) << capture.Lines()[0].text;
        EXPECT_EQ(nw::ReadWholeFile(file).value(), c.bytes);
    }
}

// Cutting the file anywhere, and so at every record boundary, gives an error naming an offset.
TEST(GameDataMalformed, EveryTruncationIsRefusedWithItsOffset) {
    // Starts at 0, the empty stream, and stops one byte short of the full length, which would
    // load.
    for (size_t length = 0; length < kDefault.size(); ++length) {
        std::string error;
        ASSERT_FALSE(DecodeGameData(kDefault.substr(0, length), &error)) << "length " << length;
        // Searching backwards from position 0 can match only there, so this tests that the error
        // begins with "byte ".
        EXPECT_EQ(error.rfind("byte ", 0), 0u) << error;
    }
}

} // namespace
