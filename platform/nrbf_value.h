#pragma once
// The object graph of the MS-NRBF binary serialization format, as plain values: what the reader
// produces and the writer consumes. Objects are keyed by an id; the writer treats the ids only as
// handles and renumbers them in the order the format's reference writer would assign them.
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace nw::nrbf {

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    None = 0, // not a primitive (a member or element of another binary type)
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

enum class ArrayShape : uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

struct Null {
    bool operator==(const Null&) const = default;
};
// Points at another object of the graph (a class, an array or a string).
struct ObjectRef {
    int32_t id = 0;
    bool operator==(const ObjectRef&) const = default;
};
struct Char {
    char32_t code = 0;
    bool operator==(const Char&) const = default;
};
// Kept as the decimal text the format stores.
struct Decimal {
    std::string text;
    bool operator==(const Decimal&) const = default;
};
struct TimeSpan {
    int64_t ticks = 0;
    bool operator==(const TimeSpan&) const = default;
};
// Ticks in the low 62 bits, the kind in the top two, exactly as stored.
struct DateTime {
    uint64_t bits = 0;
    bool operator==(const DateTime&) const = default;
};

// A member or element value. Every primitive type has its own alternative so a value round-trips
// with the type it was read with.
using Value = std::variant<Null, ObjectRef, bool, uint8_t, int8_t, int16_t, uint16_t, int32_t, uint32_t,
                           int64_t, uint64_t, float, double, Char, Decimal, TimeSpan, DateTime>;

// The primitive type a value holds; None for Null and ObjectRef.
PrimitiveType PrimitiveTypeOf(const Value& value);

// The declared type of a member or of an array's elements.
struct TypeInfo {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None; // for Primitive and PrimitiveArray
    std::string className;                         // for SystemClass and Class
    std::string library;                           // for Class: the library's name
    bool operator==(const TypeInfo&) const = default;

    static TypeInfo Of(PrimitiveType type) { return {BinaryType::Primitive, type, {}, {}}; }
    static TypeInfo String() { return {BinaryType::String, PrimitiveType::None, {}, {}}; }
    static TypeInfo Class(std::string name, std::string library) {
        return {BinaryType::Class, PrimitiveType::None, std::move(name), std::move(library)};
    }
};

struct Member {
    std::string name;
    TypeInfo type;
    bool operator==(const Member&) const = default;
};

struct ClassObject {
    std::string name;
    std::string library; // empty for system classes
    std::vector<Member> members;
    // False when the file gave member names only (the *WithMembers records); the types then say Object.
    bool typed = true;
    std::vector<Value> values; // one per member
    bool operator==(const ClassObject&) const = default;
};

struct ArrayObject {
    ArrayShape shape = ArrayShape::Single;
    TypeInfo element;
    std::vector<int32_t> lengths;     // one per dimension
    std::vector<int32_t> lowerBounds; // empty unless an offset shape
    std::vector<Value> elements;      // row-major
    bool operator==(const ArrayObject&) const = default;
};

struct StringObject {
    std::string value; // UTF-8
    bool operator==(const StringObject&) const = default;
};

using Object = std::variant<ClassObject, ArrayObject, StringObject>;

struct Graph {
    int32_t rootId = 0;
    std::map<int32_t, Object> objects;

    const Object* Find(int32_t id) const;
};

// Builds a graph in code, handing out fresh ids; equal strings share one object, as interned
// literals do in the format's reference writer.
class GraphBuilder {
public:
    ObjectRef Add(Object object);
    ObjectRef AddString(const std::string& value);
    // The object behind a ref handed out earlier, to fill in members after their targets exist.
    Object& At(ObjectRef ref) { return graph_.objects.at(ref.id); }
    Graph Finish(ObjectRef root);

private:
    Graph graph_;
    std::map<std::string, int32_t> strings_;
    int32_t nextId_ = 1;
};

} // namespace nw::nrbf
