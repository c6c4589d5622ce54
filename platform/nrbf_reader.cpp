/*
 * Parses a binary serialization stream into a Graph of objects keyed by id. One Reader makes a
 * single forward pass: top-level records lead into class and array bodies, whose values can hold
 * further object records, so reading recurses and nested objects land in the same flat table,
 * linked by ObjectRef. Library names and class metadata must appear before the records that use
 * them, while object references may point forward and are checked once the message ends. Running
 * totals of values, names, objects and depth bound the work, and a failure anywhere throws
 * ReadFailure, which ReadGraph turns into an error text.
 */
#include "platform/nrbf_reader.h"

#include <bit>
#include <memory>
#include <stdexcept>
#include <utility>

namespace nw::nrbf {
namespace {

// Carries a failure from any depth of the recursive reader straight to ReadGraph, so the parsing
// methods need no error returns.
struct ReadFailure : std::runtime_error {
    ReadFailure(size_t at, const std::string& what) : std::runtime_error(what), offset(at) {}
    // Byte position in the input of the item at fault, which is often earlier than where reading
    // stopped. Callers therefore save pos_ before consuming a field they may reject.
    size_t offset;
};

// What a ClassWithId record needs of the record that first described its class.
struct ClassMetadata {
    std::string name;
    std::string library;
    std::vector<Member> members;
    // False when the record listed member names without types. Each value then has to be a full
    // record that states its own type.
    bool typed = true;
    // The bytes of names each object of the class holds a copy of.
    size_t nameBytes = 0;
};

// Sums the text that Values copies into one object, so the cost of a further object of the class
// is known without walking the members again.
size_t NameBytes(const ClassMetadata& meta) {
    size_t bytes = meta.name.size() + meta.library.size();
    for (const Member& member : meta.members)
        bytes += member.name.size() + member.type.className.size() + member.type.library.size();
    return bytes;
}

// The table is indexed by the raw record byte, so its order must follow the record numbers: 1
// gives "ClassWithId (1)", while 18 is past the end and gives "unknown record type 18".
std::string RecordName(uint8_t type) {
    static const char* const names[] = {"SerializedStreamHeader",
                                        "ClassWithId",
                                        "SystemClassWithMembers",
                                        "ClassWithMembers",
                                        "SystemClassWithMembersAndTypes",
                                        "ClassWithMembersAndTypes",
                                        "BinaryObjectString",
                                        "BinaryArray",
                                        "MemberPrimitiveTyped",
                                        "MemberReference",
                                        "ObjectNull",
                                        "MessageEnd",
                                        "BinaryLibrary",
                                        "ObjectNullMultiple256",
                                        "ObjectNullMultiple",
                                        "ArraySinglePrimitive",
                                        "ArraySingleObject",
                                        "ArraySingleString"};
    if (type < std::size(names))
        return std::string(names[type]) + " (" + std::to_string(type) + ")";
    return "unknown record type " + std::to_string(type);
}

// The records that define an object, and so an id: classes, arrays and strings.
bool DefinesObject(uint8_t type) {
    switch (static_cast<RecordType>(type)) {
    case RecordType::ClassWithId:
    case RecordType::SystemClassWithMembers:
    case RecordType::ClassWithMembers:
    case RecordType::SystemClassWithMembersAndTypes:
    case RecordType::ClassWithMembersAndTypes:
    case RecordType::BinaryObjectString:
    case RecordType::BinaryArray:
    case RecordType::ArraySinglePrimitive:
    case RecordType::ArraySingleObject:
    case RecordType::ArraySingleString:
        return true;
    default:
        return false;
    }
}

// Guards the cast in PrimitiveByte: 1 to 16 pass except for the gap at 4, so later switches never
// see another number from the stream.
bool IsValidPrimitive(uint8_t type) {
    return type >= 1 && type <= 16 && type != 4;
}

// The fewest bytes one raw value of the type takes; used to refuse counts the input cannot hold.
size_t MinimumSize(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
        return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
        return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
        return 8;
    // Covers the one-byte types and also the variable ones: a Char takes at least one UTF-8 byte,
    // and a Decimal is a string whose length prefix takes at least one.
    default:
        return 1;
    }
}

// Holds the state of a single parse. A Reader is used once, because Run moves the graph out and a
// failure leaves the counters and half-read objects as they were.
class Reader {
public:
    Reader(std::string_view bytes, const ReadLimits& limits) : bytes_(bytes), limits_(limits) {}

    // Reads the fixed header, then top-level records until MessageEnd. Input that stops without a
    // MessageEnd fails in U8, so a truncated stream is never returned as a graph.
    Graph Run() {
        size_t start = pos_;
        uint8_t first = U8();
        if (first != static_cast<uint8_t>(RecordType::SerializedStreamHeader))
            throw ReadFailure(start, "not a serialization stream: it starts with " + RecordName(first));
        graph_.rootId = I32();
        I32(); // header id, unused
        size_t versionAt = pos_;
        int32_t major = I32();
        int32_t minor = I32();
        if (major != 1 || minor != 0)
            throw ReadFailure(versionAt, "unsupported format version " + std::to_string(major) + "." +
                                             std::to_string(minor));
        for (;;) {
            size_t at = pos_;
            uint8_t type = U8();
            switch (static_cast<RecordType>(type)) {
            case RecordType::MessageEnd:
                Finish();
                return std::move(graph_);
            case RecordType::BinaryLibrary:
                Library();
                break;
            default:
                // Nulls, references and bare primitives are values and have meaning only inside a
                // class or array, so they are refused at this level.
                if (!DefinesObject(type))
                    throw ReadFailure(at, "unexpected " + RecordName(type) + " between objects");
                ObjectRecord(type, at);
                break;
            }
        }
    }

private:
    // Runs the checks that need the whole stream. The root and the targets of references may be
    // defined after they are named, so their absence can be judged only here.
    void Finish() {
        if (pos_ != bytes_.size())
            throw ReadFailure(pos_,
                              std::to_string(bytes_.size() - pos_) + " bytes after the end of the message");
        if (!graph_.Find(graph_.rootId))
            throw ReadFailure(pos_, "the root object " + std::to_string(graph_.rootId) + " is missing");
        for (const auto& [id, at] : references_)
            if (!graph_.Find(id))
                throw ReadFailure(at,
                                  "reference to object " + std::to_string(id) + ", which the stream lacks");
    }

    // --- records -------------------------------------------------------------------------------

    void Library() {
        size_t at = pos_;
        int32_t id = I32();
        std::string name = String();
        // emplace leaves an existing entry alone and reports it, so a repeated id cannot change
        // the name that earlier classes were read with.
        if (!libraries_.emplace(id, std::move(name)).second)
            throw ReadFailure(at, "library id " + std::to_string(id) + " is defined twice");
    }

    // Reads the record whose type byte was just consumed and returns the id of the object it defines.
    int32_t ObjectRecord(uint8_t type, size_t at) {
        // Counts the objects currently open, the top-level one being 1. With a limit of 2, an
        // object inside an object is read and a third level is refused. This bounds the native
        // stack, since ObjectRecord, Values or Elements, and Element call each other.
        if (++depth_ > limits_.maxDepth)
            throw ReadFailure(at, "objects nested deeper than " + std::to_string(limits_.maxDepth));
        int32_t id = 0;
        switch (static_cast<RecordType>(type)) {
        case RecordType::ClassWithId:
            id = ClassWithId();
            break;
        case RecordType::SystemClassWithMembers:
            id = ClassRecord(false, false);
            break;
        case RecordType::ClassWithMembers:
            id = ClassRecord(false, true);
            break;
        case RecordType::SystemClassWithMembersAndTypes:
            id = ClassRecord(true, false);
            break;
        case RecordType::ClassWithMembersAndTypes:
            id = ClassRecord(true, true);
            break;
        case RecordType::BinaryObjectString: {
            size_t idAt = pos_;
            id = I32();
            std::string value = String();
            Define(id, idAt, StringObject{std::move(value)});
            break;
        }
        case RecordType::BinaryArray:
            id = BinaryArray();
            break;
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            id = SingleArray(static_cast<RecordType>(type));
            break;
        default:
            throw ReadFailure(at, "unexpected " + RecordName(type));
        }
        // Reached only on success. After a throw the whole parse is abandoned, so the count needs
        // no restoring.
        --depth_;
        return id;
    }

    // Reads a record that describes its class in full, then the object's values. The two flags say
    // which optional parts the record has: member types after the names, and a library id after
    // the types.
    int32_t ClassRecord(bool typed, bool withLibrary) {
        size_t idAt = pos_;
        int32_t id = I32();
        ClassMetadata meta;
        meta.typed = typed;
        meta.name = String();
        size_t countAt = pos_;
        int32_t count = I32();
        // Each member needs at least one byte for its name, and a typed one a type byte too.
        if (count < 0 || static_cast<size_t>(count) > Remaining() ||
            static_cast<size_t>(count) > limits_.maxMembers)
            throw ReadFailure(countAt, "member count " + std::to_string(count) + " is out of range");
        // Sized only after the count has passed its limits, as a corrupt count could otherwise
        // request a huge allocation.
        meta.members.resize(static_cast<size_t>(count));
        for (Member& member : meta.members)
            member.name = String();
        // The stream stores types in two runs, so two loops are needed. For a Primitive member and
        // a Class member it holds both kind bytes first, then the primitive's type byte, then the
        // class name and library id.
        if (typed) {
            for (Member& member : meta.members)
                member.type.kind = BinaryTypeByte();
            for (Member& member : meta.members)
                AdditionalInfo(member.type);
        }
        if (withLibrary)
            meta.library = LibraryName();
        meta.nameBytes = NameBytes(meta);
        // Must come before Values, which may read nested objects that try to claim the same id.
        Reserve(id, idAt);
        auto shared = std::make_shared<const ClassMetadata>(std::move(meta));
        // Registered before the values are read, so a nested object of the same class, such as the
        // next node of a linked list, can already name this id in a ClassWithId record.
        metadata_[id] = shared;
        ClassObject object = Values(*shared);
        // Replaces the placeholder left by Reserve. The entry is looked up again by id because
        // reading the values may have added other objects meanwhile.
        graph_.objects[id] = std::move(object);
        return id;
    }

    // Reads an object whose class was described earlier: the record holds just its own id, the id
    // of an object with the same layout, and the values.
    int32_t ClassWithId() {
        size_t idAt = pos_;
        int32_t id = I32();
        size_t metaAt = pos_;
        int32_t metadataId = I32();
        auto it = metadata_.find(metadataId);
        if (it == metadata_.end())
            throw ReadFailure(metaAt, "ClassWithId names metadata of object " + std::to_string(metadataId) +
                                          ", which no earlier class record defines");
        Reserve(id, idAt);
        // Later records may name this object's id as their metadata too.
        std::shared_ptr<const ClassMetadata> meta = it->second;
        // Both ids share one immutable description, so a long run of such records does not copy
        // the metadata each time.
        metadata_[id] = meta;
        ClassObject object = Values(*meta);
        graph_.objects[id] = std::move(object);
        return id;
    }

    ClassObject Values(const ClassMetadata& meta) {
        // Counted before the member list is copied, so repeated records cannot multiply memory unchecked.
        CountValues(meta.members.size(), pos_);
        // Charged per object because each one gets its own copy of the names. With 200 bytes of
        // names, 1000 short ClassWithId records count as 200,000 bytes.
        HoldNames(meta.nameBytes, pos_);
        ClassObject object{meta.name, meta.library, meta.members, meta.typed, {}};
        object.values.reserve(meta.members.size());
        for (const Member& member : meta.members) {
            // A member with a known primitive type is stored as a bare value without a record
            // byte. Others, and every member of an untyped class, start with a record byte. The
            // nullptr makes Element refuse null runs, since a class member is a single slot.
            if (meta.typed && member.type.kind == BinaryType::Primitive)
                object.values.push_back(Primitive(member.type.primitive));
            else
                object.values.push_back(Element(nullptr));
        }
        return object;
    }

    int32_t SingleArray(RecordType type) {
        size_t idAt = pos_;
        int32_t id = I32();
        size_t lengthAt = pos_;
        int32_t length = I32();
        // Rejected before the casts to size_t below, where -1 would become an enormous count.
        if (length < 0)
            throw ReadFailure(lengthAt, "negative array length " + std::to_string(length));
        ArrayObject array;
        array.lengths = {length};
        if (type == RecordType::ArraySinglePrimitive)
            array.element = TypeInfo::Of(PrimitiveByte());
        else if (type == RecordType::ArraySingleString)
            array.element = TypeInfo::String();
        else
            array.element = TypeInfo{};
        Reserve(id, idAt);
        Elements(array, static_cast<size_t>(length), lengthAt);
        graph_.objects[id] = std::move(array);
        return id;
    }

    // Reads the general array form: shape, rank, one length per dimension, lower bounds for the
    // offset shapes, element type, then the elements as one flat list.
    int32_t BinaryArray() {
        size_t idAt = pos_;
        int32_t id = I32();
        size_t shapeAt = pos_;
        uint8_t shape = U8();
        if (shape > static_cast<uint8_t>(ArrayShape::RectangularOffset))
            throw ReadFailure(shapeAt, "unknown array shape " + std::to_string(shape));
        ArrayObject array;
        array.shape = static_cast<ArrayShape>(shape);
        size_t rankAt = pos_;
        int32_t rank = I32();
        // A rank of at least one ensures that count comes from real lengths and not from its
        // starting value of 1.
        if (rank < 1 || rank > 32)
            throw ReadFailure(rankAt, "array rank " + std::to_string(rank) + " is out of range");
        size_t lengthsAt = pos_;
        uint64_t count = 1;
        for (int32_t i = 0; i < rank; ++i) {
            size_t at = pos_;
            int32_t length = I32();
            if (length < 0)
                throw ReadFailure(at, "negative array length " + std::to_string(length));
            array.lengths.push_back(length);
            // The flat element count is the product of the lengths, so 3 by 4 gives 12 and a zero
            // length gives 0. Testing the limit after each factor stops the product before further
            // dimensions can make it wrap.
            count *= static_cast<uint64_t>(length);
            if (count > limits_.maxValues)
                throw ReadFailure(at,
                                  "array of more than " + std::to_string(limits_.maxValues) + " elements");
        }
        bool offset = array.shape == ArrayShape::SingleOffset || array.shape == ArrayShape::JaggedOffset ||
                      array.shape == ArrayShape::RectangularOffset;
        // Lower bounds follow all the lengths, one per dimension. For the other shapes the list
        // stays empty.
        if (offset)
            for (int32_t i = 0; i < rank; ++i)
                array.lowerBounds.push_back(I32());
        array.element.kind = BinaryTypeByte();
        AdditionalInfo(array.element);
        Reserve(id, idAt);
        Elements(array, static_cast<size_t>(count), lengthsAt);
        graph_.objects[id] = std::move(array);
        return id;
    }

    // Fills the array with exactly count elements. countAt is where the length was read, so size
    // errors point at the length and not at the first element.
    void Elements(ArrayObject& array, size_t count, size_t countAt) {
        CountValues(count, countAt);
        if (array.element.kind == BinaryType::Primitive) {
            // Dividing avoids the overflow that multiplying count by the size could cause. With 10
            // bytes left and 4-byte values, 10 / 4 is 2, so a count of 3 is refused before memory
            // is reserved.
            if (count > Remaining() / MinimumSize(array.element.primitive))
                throw ReadFailure(countAt, std::to_string(count) + " array elements do not fit the stream");
            array.elements.reserve(count);
            for (size_t i = 0; i < count; ++i)
                array.elements.push_back(Primitive(array.element.primitive));
            return;
        }
        // Elements are records of at least one byte, but a null run stands for many slots, so the
        // vector grows as records arrive instead of trusting the count up front.
        while (array.elements.size() < count) {
            size_t at = pos_;
            int32_t nulls = 0;
            Value value = Element(&nulls);
            if (nulls > 0) {
                // A run may fill the remaining slots but not pass them. In an array of 5 with 1
                // element read, a run of 3 leaves one slot, and a further run of 2 fails.
                if (static_cast<size_t>(nulls) > count - array.elements.size())
                    throw ReadFailure(at, "a run of " + std::to_string(nulls) + " nulls overflows the array");
                // A run length of 0 means Element returned one ordinary value, including a single
                // ObjectNull, which takes the branch below.
                array.elements.resize(array.elements.size() + static_cast<size_t>(nulls), Null{});
            } else {
                array.elements.push_back(std::move(value));
            }
        }
    }

    // One member or element that is written as a record. `nullRun` is given only inside arrays,
    // where ObjectNullMultiple records may stand for several slots.
    Value Element(int32_t* nullRun) {
        // Repeats only for library records, which may precede a value and fill no slot themselves.
        for (;;) {
            size_t at = pos_;
            uint8_t type = U8();
            switch (static_cast<RecordType>(type)) {
            case RecordType::BinaryLibrary:
                Library();
                continue;
            case RecordType::ObjectNull:
                return Null{};
            case RecordType::MemberReference: {
                size_t refAt = pos_;
                int32_t id = I32();
                // The target may not have been read yet, so the id is noted with its position and
                // checked in Finish.
                references_.emplace_back(id, refAt);
                return ObjectRef{id};
            }
            case RecordType::MemberPrimitiveTyped:
                return Primitive(PrimitiveByte());
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                if (!nullRun)
                    throw ReadFailure(at, RecordName(type) + " outside an array");
                size_t countAt = pos_;
                *nullRun = type == static_cast<uint8_t>(RecordType::ObjectNullMultiple256) ? U8() : I32();
                // Zero would look like an ordinary value to Elements, and the 32-bit form can also
                // be negative, so both are refused here.
                if (*nullRun < 1)
                    throw ReadFailure(countAt, "null run of " + std::to_string(*nullRun));
                return Null{};
            }
            default:
                if (!DefinesObject(type))
                    throw ReadFailure(at, "unexpected " + RecordName(type) + " where a value belongs");
                // The nested object is stored in the graph under its own id, and the slot keeps
                // just a reference to it.
                return ObjectRef{ObjectRecord(type, at)};
            }
        }
    }

    void HoldNames(size_t bytes, size_t at) {
        // nameBytes_ never exceeds the limit, so the subtraction cannot wrap, whereas adding bytes
        // to the total first could.
        if (bytes > limits_.maxNameBytes - nameBytes_)
            throw ReadFailure(at, "more than " + std::to_string(limits_.maxNameBytes) +
                                      " bytes of class, member and library names in the stream");
        nameBytes_ += bytes;
    }

    // Called before the values are read or stored. Null runs make this necessary: a few bytes can
    // stand for a very large number of slots, so the input size alone does not bound memory.
    void CountValues(size_t count, size_t at) {
        if (count > limits_.maxValues - values_)
            throw ReadFailure(at, "more than " + std::to_string(limits_.maxValues) + " values in the stream");
        values_ += count;
    }

    // Claims an object id before the object's values are read, so nested records cannot reuse it.
    void Reserve(int32_t id, size_t at) {
        if (graph_.objects.size() >= limits_.maxObjects)
            throw ReadFailure(at, "more than " + std::to_string(limits_.maxObjects) + " objects");
        // The empty string object is a placeholder that marks the id as taken until the finished
        // object overwrites it. References to an object still being read are fine, because they
        // hold the id alone.
        if (!graph_.objects.emplace(id, Object{StringObject{}}).second)
            throw ReadFailure(at, "object id " + std::to_string(id) + " is defined twice");
    }

    void Define(int32_t id, size_t at, Object object) {
        Reserve(id, at);
        graph_.objects[id] = std::move(object);
    }

    // --- types ---------------------------------------------------------------------------------

    BinaryType BinaryTypeByte() {
        size_t at = pos_;
        uint8_t kind = U8();
        if (kind > static_cast<uint8_t>(BinaryType::PrimitiveArray))
            throw ReadFailure(at, "unknown binary type " + std::to_string(kind));
        return static_cast<BinaryType>(kind);
    }

    PrimitiveType PrimitiveByte() {
        size_t at = pos_;
        uint8_t type = U8();
        if (!IsValidPrimitive(type))
            throw ReadFailure(at, "unknown primitive type " + std::to_string(type));
        return static_cast<PrimitiveType>(type);
    }

    // Reads what the kind byte alone does not tell: the primitive's type, or the class name and,
    // for Class, its library. The remaining kinds have no extra bytes, so nothing is consumed for
    // them.
    void AdditionalInfo(TypeInfo& type) {
        switch (type.kind) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            type.primitive = PrimitiveByte();
            break;
        case BinaryType::SystemClass:
            type.className = String();
            break;
        case BinaryType::Class:
            type.className = String();
            type.library = LibraryName();
            break;
        default:
            break;
        }
    }

    std::string LibraryName() {
        size_t at = pos_;
        int32_t id = I32();
        auto it = libraries_.find(id);
        if (it == libraries_.end())
            throw ReadFailure(at, "library id " + std::to_string(id) + " has no library record before it");
        // A four-byte id can bring in a long name, so each copy is charged here, before it is
        // made.
        HoldNames(it->second.size(), at);
        return it->second;
    }

    // --- raw values ----------------------------------------------------------------------------

    Value Primitive(PrimitiveType type) {
        switch (type) {
        case PrimitiveType::Boolean: {
            size_t at = pos_;
            uint8_t b = U8();
            if (b > 1)
                throw ReadFailure(at, "boolean byte " + std::to_string(b));
            return b == 1;
        }
        case PrimitiveType::Byte:
            return U8();
        case PrimitiveType::SByte:
            return static_cast<int8_t>(U8());
        case PrimitiveType::Int16:
            // Little returns unsigned bits, and narrowing to the signed type restores the sign:
            // bytes FE FF give 0xFFFE, which becomes -2.
            return static_cast<int16_t>(Little(2));
        case PrimitiveType::UInt16:
            return static_cast<uint16_t>(Little(2));
        case PrimitiveType::Int32:
            return static_cast<int32_t>(Little(4));
        case PrimitiveType::UInt32:
            return static_cast<uint32_t>(Little(4));
        case PrimitiveType::Int64:
            return static_cast<int64_t>(Little(8));
        case PrimitiveType::UInt64:
            return Little(8);
        case PrimitiveType::Single:
            return std::bit_cast<float>(static_cast<uint32_t>(Little(4)));
        case PrimitiveType::Double:
            return std::bit_cast<double>(Little(8));
        case PrimitiveType::TimeSpan:
            return TimeSpan{static_cast<int64_t>(Little(8))};
        case PrimitiveType::DateTime:
            // Keeps the 64 bits as stored, without splitting or checking them.
            return DateTime{Little(8)};
        case PrimitiveType::Decimal:
            // Stored in the stream as text and kept as text. Its UTF-8 is checked, but not whether
            // it forms a number.
            return Decimal{String()};
        case PrimitiveType::Char:
            return CharValue();
        default:
            throw ReadFailure(pos_,
                              "no raw form for primitive type " + std::to_string(static_cast<int>(type)));
        }
    }

    // The lead byte decides how many bytes follow. A continuation byte or one from 0xF8 up cannot
    // start a character, which gives -1.
    Char CharValue() {
        size_t at = pos_;
        uint8_t lead = U8();
        int extra = lead < 0x80             ? 0
                    : (lead & 0xE0) == 0xC0 ? 1
                    : (lead & 0xF0) == 0xE0 ? 2
                    : (lead & 0xF8) == 0xF0 ? 3
                                            : -1;
        if (extra < 0)
            throw ReadFailure(at, "invalid UTF-8 character");
        Need(static_cast<size_t>(extra), "a character");
        // Starts at the lead byte, which U8 has already consumed, so the slice is one longer than
        // extra.
        std::string_view text = bytes_.substr(at, static_cast<size_t>(extra) + 1);
        pos_ += static_cast<size_t>(extra);
        char32_t code = 0;
        if (!DecodeUtf8(text, &code))
            throw ReadFailure(at, "invalid UTF-8 character");
        return Char{code};
    }

    // Decodes one whole UTF-8 sequence; false for overlong forms, surrogates and stray bytes.
    static bool DecodeUtf8(std::string_view text, char32_t* code) {
        auto b = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
        size_t n = text.size();
        // Keeps the payload bits of the lead byte. For E2 82 AC that is 2, and adding six bits
        // from each following byte gives 0x82 and then 0x20AC. The caller must pass 1 to 4 bytes,
        // matching the lead byte.
        char32_t c = n == 1 ? b(0) : n == 2 ? b(0) & 0x1F : n == 3 ? b(0) & 0x0F : b(0) & 0x07;
        for (size_t i = 1; i < n; ++i) {
            if ((b(i) & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (b(i) & 0x3F);
        }
        // Indexed by sequence length. C0 80 decodes to 0, below the 0x80 that needs two bytes, so
        // it is refused as overlong.
        static const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < smallest[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        *code = c;
        return true;
    }

    static bool ValidUtf8(std::string_view text) {
        for (size_t i = 0; i < text.size();) {
            auto lead = static_cast<uint8_t>(text[i]);
            size_t n = lead < 0x80             ? 1
                       : (lead & 0xE0) == 0xC0 ? 2
                       : (lead & 0xF0) == 0xE0 ? 3
                       : (lead & 0xF8) == 0xF0 ? 4
                                               : 0;
            char32_t code = 0;
            // The length test comes before substr, which would otherwise shorten a cut-off
            // sequence and let it be decoded at the wrong length.
            if (n == 0 || i + n > text.size() || !DecodeUtf8(text.substr(i, n), &code))
                return false;
            i += n;
        }
        return true;
    }

    // LengthPrefixedString: the byte count in at most five 7-bit groups, then UTF-8 bytes.
    std::string String() {
        size_t at = pos_;
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift == 35)
                throw ReadFailure(at, "string length prefix longer than 5 bytes");
            uint8_t group = U8();
            // The fifth group lands on bit 28 and up, so only its low three bits fit below 2^31.
            if (shift == 28 && group > 0x07)
                throw ReadFailure(at, "string length beyond 2^31 - 1");
            // Groups come lowest first: AC 02 gives 0x2C plus 2 << 7, which is 44 + 256 = 300
            // bytes.
            length |= static_cast<uint32_t>(group & 0x7F) << shift;
            if (!(group & 0x80))
                break;
        }
        if (length > Remaining())
            throw ReadFailure(at, "string of " + std::to_string(length) + " bytes, only " +
                                      std::to_string(Remaining()) + " remain");
        std::string_view text = bytes_.substr(pos_, length);
        if (!ValidUtf8(text))
            throw ReadFailure(pos_, "string is not valid UTF-8");
        pos_ += length;
        return std::string(text);
    }

    // Cannot wrap, because pos_ moves forward only after a check that the bytes are there.
    size_t Remaining() const { return bytes_.size() - pos_; }

    void Need(size_t count, const char* what) {
        if (count > Remaining())
            throw ReadFailure(pos_, std::string("stream ends inside ") + what + " (" + std::to_string(count) +
                                        " bytes needed, " + std::to_string(Remaining()) + " remain)");
    }

    uint8_t U8() {
        Need(1, "a record");
        return static_cast<uint8_t>(bytes_[pos_++]);
    }

    int32_t I32() { return static_cast<int32_t>(Little(4)); }

    // Builds the number by shifting, lowest byte first, so the result does not depend on the
    // host's byte order: 01 02 gives 0x0201, or 513. count must not exceed 8, the width of the
    // result.
    uint64_t Little(size_t count) {
        Need(count, "a number");
        uint64_t value = 0;
        for (size_t i = 0; i < count; ++i)
            value |= static_cast<uint64_t>(static_cast<uint8_t>(bytes_[pos_ + i])) << (8 * i);
        pos_ += count;
        return value;
    }

    // A view, so the caller's buffer must outlive the parse. Strings are copied out, so the
    // finished graph's text does not depend on it.
    std::string_view bytes_;
    ReadLimits limits_;
    size_t pos_ = 0;
    int depth_ = 0;
    size_t values_ = 0;
    size_t nameBytes_ = 0;
    Graph graph_;
    std::map<int32_t, std::string> libraries_;
    std::map<int32_t, std::shared_ptr<const ClassMetadata>> metadata_;
    // Each referenced id with the position where it was read, so that a missing target is reported
    // at the reference and not at the end of the stream.
    std::vector<std::pair<int32_t, size_t>> references_;
};

} // namespace

// Returns a complete graph or nothing, never a partial one. The error pointer may be null and is
// written only on failure. Only ReadFailure is caught, so other exceptions, such as running out of
// memory, reach the caller.
std::optional<Graph> ReadGraph(std::string_view bytes, std::string* error, const ReadLimits& limits) {
    try {
        return Reader(bytes, limits).Run();
    } catch (const ReadFailure& failure) {
        if (error)
            *error = "byte " + std::to_string(failure.offset) + ": " + failure.what();
        return std::nullopt;
    }
}

} // namespace nw::nrbf
