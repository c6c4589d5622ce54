// The generic codec: record choices of the writer, values of every kind through a round trip,
// streams of other writers, and the reader's limits.
#include "platform/nrbf_reader.h"
#include "platform/nrbf_writer.h"
#include "tests/save/nrbf_bytes.h"
#include "tests/save/seed_streams.h"

#include <gtest/gtest.h>

namespace {

using namespace nw::nrbf;
using nw::test::Bytes;
using nw::test::I32;

const std::string kHeader = Bytes({0}) + I32(1) + I32(-1) + I32(1) + I32(0);

// ADD_FAILURE marks the test as failed but lets it run on. The ASSERT macros cannot be used here,
// since they return without a value and this function has to return a string.
std::string Seed(const std::string& name) {
    for (const auto& seed : nw::test::SeedStreams())
        if (seed.name == name)
            return seed.bytes;
    ADD_FAILURE() << "no seed " << name;
    return {};
}

// Follows a reference value to its object and expects it to be a T; another kind makes std::get
// throw. The result points into the graph, which must outlive it.
template <class T> const T& As(const Graph& g, const Value& v) {
    return std::get<T>(g.objects.at(std::get<ObjectRef>(v).id));
}

Graph Single(ArrayObject array) {
    return Graph{1, {{1, std::move(array)}}};
}

// A lone null takes record 10, a run of 2 to 255 takes record 13 with a one-byte count, and a
// longer one takes record 14 with an Int32 count. The cases sit on both sides of each switch.
TEST(NrbfCodec, NullRunsUseTheShortestRecord) {
    struct Case {
        int nulls;
        std::string record;
    } cases[] = {{1, Bytes({10})},
                 {2, Bytes({13, 2})},
                 {255, Bytes({13, 255})},
                 {256, Bytes({14}) + I32(256)},
                 {300, Bytes({14}) + I32(300)}};
    for (const Case& c : cases) {
        Graph graph =
            Single({ArrayShape::Single, TypeInfo{}, {c.nulls}, {}, std::vector<Value>(c.nulls, Null{})});
        std::string bytes = WriteGraph(graph).value();
        EXPECT_EQ(bytes, kHeader + Bytes({16}) + I32(1) + I32(c.nulls) + c.record + Bytes({11})) << c.nulls;
        EXPECT_EQ(ReadGraph(bytes).value().objects, graph.objects) << c.nulls;
    }
}

// One-dimensional arrays from index 0 of primitives, strings or plain objects have compact records
// of their own. A class as element type, a second dimension or a lower bound calls for
// BinaryArray, which spells out shape and element type.
TEST(NrbfCodec, ArrayRecordFollowsTheElementTypeAndShape) {
    struct Case {
        const char* name;
        ArrayObject array;
        RecordType record;
    } cases[] = {
        {"primitives",
         {ArrayShape::Single, TypeInfo::Of(PrimitiveType::Int32), {1}, {}, {int32_t{7}}},
         RecordType::ArraySinglePrimitive},
        {"strings",
         {ArrayShape::Single, TypeInfo::String(), {1}, {}, {Null{}}},
         RecordType::ArraySingleString},
        {"objects", {ArrayShape::Single, TypeInfo{}, {1}, {}, {true}}, RecordType::ArraySingleObject},
        {"records",
         {ArrayShape::Single, TypeInfo::Class("Rec", "Lib"), {1}, {}, {Null{}}},
         RecordType::BinaryArray},
        {"two dimensions",
         {ArrayShape::Rectangular, TypeInfo::Of(PrimitiveType::Byte), {1, 2}, {}, {uint8_t{1}, uint8_t{2}}},
         RecordType::BinaryArray},
        {"lower bound",
         {ArrayShape::SingleOffset, TypeInfo::Of(PrimitiveType::Int16), {1}, {5}, {int16_t{-3}}},
         RecordType::BinaryArray},
    };
    for (const Case& c : cases) {
        std::string bytes = WriteGraph(Single(c.array)).value();
        // A library record, when needed, comes first.
        size_t at = bytes[17] == static_cast<char>(RecordType::BinaryLibrary) ? 17 + 1 + 4 + 1 + 3 : 17;
        // The header takes 17 bytes. For the "records" case a library record comes next, with 1
        // type byte, 4 for the id, 1 for the length and 3 for "Lib", so the array's type byte is
        // at 26. A library name of another length would move it.
        EXPECT_EQ(bytes[at], static_cast<char>(c.record)) << c.name;
        EXPECT_EQ(std::get<ArrayObject>(ReadGraph(bytes).value().objects.at(1)), c.array) << c.name;
    }
}

// The generic seed holds every primitive type, boxed values, null runs, a rectangular array with
// lower bounds, a system class, a shared string and a cycle.
TEST(NrbfCodec, EveryValueKindSurvivesARoundTrip) {
    std::string bytes = Seed("generic_graph.nrbf");
    Graph g = ReadGraph(bytes).value();
    const auto& node = std::get<ClassObject>(g.objects.at(g.rootId));
    const auto& second = As<ClassObject>(g, node.values[0]);
    // The second node points back to the root, so the reader has to cope with a cycle.
    EXPECT_EQ(std::get<ObjectRef>(second.values[0]).id, g.rootId);

    const auto& boxed = As<ArrayObject>(g, node.values[1]).elements;
    ASSERT_EQ(boxed.size(), 316u);
    EXPECT_EQ(As<StringObject>(g, boxed[0]).value, "é");
    EXPECT_EQ(std::vector<Value>(boxed.begin() + 1, boxed.begin() + 15), nw::test::BoxedSampleValues());
    // Between the string, the 14 sample values and the final true lie 316 - 1 - 14 - 1 = 300
    // slots, so at least two of the 302 nulls are among the samples.
    EXPECT_EQ(std::count(boxed.begin(), boxed.end(), Value{Null{}}), 302);
    EXPECT_EQ(boxed.back(), Value{true});

    EXPECT_EQ(As<ArrayObject>(g, node.values[2]).elements,
              (std::vector<Value>{int64_t{-1}, int64_t{0}, INT64_MAX}));
    const auto& names = As<ArrayObject>(g, node.values[3]).elements;
    EXPECT_EQ(std::get<ObjectRef>(names[0]), std::get<ObjectRef>(names[2])) << "one string written once";
    const auto& grid = As<ArrayObject>(g, node.values[4]);
    EXPECT_EQ(grid.shape, ArrayShape::RectangularOffset);
    EXPECT_EQ(grid.lowerBounds, (std::vector<int32_t>{1, -1}));
    const auto& version = As<ClassObject>(g, node.values[5]);
    EXPECT_EQ(version.library, "");
    EXPECT_EQ(version.name, "System.Version");

    // Stricter than comparing graphs: the writer must also pick the same records, ids and order as
    // the seed.
    EXPECT_EQ(WriteGraph(g).value(), bytes);
}

// Each prefix byte holds 7 bits of the length, so 127 is the last to fit one byte, 16383 the last
// to fit two, and 2097152 (2 to the 21st) the first to need four. At length 128 the stream has 17
// + 1 + 4 + 2 + 128 + 1 = 153 bytes.
TEST(NrbfCodec, LongStringsTakeLongerLengthPrefixes) {
    struct Case {
        size_t length;
        size_t prefixBytes;
    } cases[] = {{0, 1}, {127, 1}, {128, 2}, {16383, 2}, {16384, 3}, {2097152, 4}};
    for (const Case& c : cases) {
        // The character put in below is three bytes long and replaces three, so the size stays
        // c.length. Without the guard the empty text would grow to three bytes.
        std::string text(c.length, 'x');
        if (c.length >= 3)
            text.replace(0, 3, "日"); // multi-byte characters count as their UTF-8 bytes
        std::string bytes = WriteGraph(Graph{1, {{1, StringObject{text}}}}).value();
        EXPECT_EQ(bytes.size(), 17 + 1 + 4 + c.prefixBytes + c.length + 1) << c.length;
        EXPECT_EQ(std::get<StringObject>(ReadGraph(bytes).value().objects.at(1)).value, text) << c.length;
    }
}

TEST(NrbfCodec, ReadsUntypedMembersInlineObjectsAndLateLibraries) {
    Graph g = ReadGraph(Seed("untyped_members.nrbf")).value();
    const auto& pair = std::get<ClassObject>(g.objects.at(1));
    EXPECT_FALSE(pair.typed);
    EXPECT_EQ(pair.library, "Other");
    EXPECT_EQ(pair.values[0], Value{int32_t{7}});
    // An object written in place still becomes an entry of its own in the graph, with a reference
    // as the member's value, so As works here as it does for separate objects.
    const auto& inner = As<ClassObject>(g, pair.values[1]);
    EXPECT_EQ(inner.name, "Inner");
    EXPECT_EQ(inner.library, "Third");
    EXPECT_EQ(As<StringObject>(g, inner.values[0]).value, "inline");
}

// Each call tightens one limit and leaves the others at their defaults, so the error can be tied
// to that limit. The root class has 6 members, which is why 5 is just too few.
TEST(NrbfCodec, LimitsRefuseWhatIsTooBig) {
    std::string record = Seed("default_record.nrbf");
    std::string error;
    EXPECT_FALSE(ReadGraph(record, &error, ReadLimits{.maxObjects = 3}));
    EXPECT_NE(error.find("more than 3 objects"), std::string::npos) << error;
    EXPECT_FALSE(ReadGraph(record, &error, ReadLimits{.maxValues = 10}));
    EXPECT_NE(error.find("more than 10 values"), std::string::npos) << error;
    EXPECT_FALSE(ReadGraph(record, &error, ReadLimits{.maxMembers = 5}));
    EXPECT_NE(error.find("member count 6 is out of range"), std::string::npos) << error;
    EXPECT_FALSE(ReadGraph(record, &error, ReadLimits{.maxNameBytes = 1000}));
    EXPECT_NE(error.find("more than 1000 bytes of class, member and library names"), std::string::npos)
        << error;
    // This seed has a string inside a class inside the root, three levels, so a depth of 2 cannot
    // hold it.
    EXPECT_FALSE(ReadGraph(Seed("untyped_members.nrbf"), &error, ReadLimits{.maxDepth = 2}));
    EXPECT_NE(error.find("nested deeper than 2"), std::string::npos) << error;
}

// Each graph breaks one rule that a caller has to keep: references and the root id name existing
// objects, values match members in number and type, elements match the lengths, class types name a
// library, and primitive types name a kind. Failure gives no stream and a message naming the
// culprit.
TEST(NrbfCodec, WriterRefusesInconsistentGraphs) {
    TypeInfo int32 = TypeInfo::Of(PrimitiveType::Int32);
    struct Case {
        const char* name;
        Graph graph;
        const char* error;
    } cases[] = {
        {"missing root", Graph{7, {}}, "object 7"},
        {"dangling reference",
         Graph{1, {{1, ClassObject{"A", "L", {{"m", TypeInfo{}}}, true, {ObjectRef{9}}}}}}, "object 9"},
        {"values and members disagree", Graph{1, {{1, ClassObject{"A", "L", {{"m", int32}}, true, {}}}}},
         "0 values for 1 members"},
        {"value of another type", Graph{1, {{1, ClassObject{"A", "L", {{"m", int32}}, true, {true}}}}},
         "A.m does not hold"},
        {"elements and lengths disagree", Single({ArrayShape::Single, int32, {2}, {}, {int32_t{1}}}),
         "1 elements for 2 slots"},
        {"class type without library", Single({ArrayShape::Single, TypeInfo::Class("A", ""), {0}, {}, {}}),
         "without a library"},
        {"primitive array of no primitive type",
         Single({ArrayShape::Single, TypeInfo::Of(PrimitiveType::None), {1}, {}, {Null{}}}),
         "without a primitive kind"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(WriteGraph(c.graph, &error)) << c.name;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    }
}

} // namespace
