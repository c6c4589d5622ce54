/*
 * Turns a graph into one byte string, working breadth first from the root. Run gives the root an
 * id, writes the header and drains a queue of graph handles; writing one object's values can
 * number further objects and queue them. Objects and libraries draw on the same counter, so the
 * moment an id is assigned decides the numbers in the output. A library record is emitted as soon
 * as its library is first needed, so libraries must be settled before the record that uses them is
 * begun. A failed check throws, and WriteGraph turns that into an empty result with a reason.
 */
#include "platform/nrbf_writer.h"

#include <bit>
#include <cstring>
#include <deque>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace nw::nrbf {
namespace {

// Carries the reason out of nested write calls. WriteGraph catches this type alone, so other
// exceptions, such as a failed allocation, pass on to its caller.
struct WriteFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Good for one Run, since the maps and the id counter are not reset. The graph is held by
// reference and metadata_ points into it, so it must outlive the writer and stay unchanged
// meanwhile.
class Writer {
public:
    explicit Writer(const Graph& graph) : graph_(graph) { out_.reserve(4096); }

    std::string Run() {
        const Object* root = Target(graph_.rootId);
        int32_t rootId = Assign(graph_.rootId);
        Byte(RecordType::SerializedStreamHeader);
        Int32(rootId);
        Int32(-1); // header id: the reference writer always writes -1
        Int32(1);  // major version
        Int32(0);  // minor version
        // A string root is written here because WriteObject handles just classes and arrays. The
        // queue then stays empty and the end record follows at once.
        if (auto* text = std::get_if<StringObject>(root)) {
            Byte(RecordType::BinaryObjectString);
            Int32(rootId);
            String(text->value);
        } else {
            queue_.push_back(graph_.rootId);
        }
        while (!queue_.empty()) {
            int32_t handle = queue_.front();
            queue_.pop_front();
            // Each handle gets its id before it is queued, so at() finds it. An object is queued
            // only when it is first numbered, so cycles end.
            WriteObject(ids_.at(handle), *Target(handle));
        }
        Byte(RecordType::MessageEnd);
        return std::move(out_);
    }

private:
    const Object* Target(int32_t handle) const {
        const Object* object = graph_.Find(handle);
        if (!object)
            throw WriteFailure("reference to object " + std::to_string(handle) + ", which the graph lacks");
        return object;
    }

    // Call once per handle: emplace keeps an existing entry, so a second call would return an id
    // that ids_ does not hold.
    int32_t Assign(int32_t handle) {
        int32_t id = nextId_++;
        ids_.emplace(handle, id);
        return id;
    }

    void WriteObject(int32_t id, const Object& object) {
        if (auto* cls = std::get_if<ClassObject>(&object))
            WriteClass(id, *cls);
        else if (auto* array = std::get_if<ArrayObject>(&object))
            WriteArray(id, *array);
    }

    void WriteClass(int32_t id, const ClassObject& cls) {
        if (cls.values.size() != cls.members.size())
            throw WriteFailure("class " + cls.name + " has " + std::to_string(cls.values.size()) +
                               " values for " + std::to_string(cls.members.size()) + " members");
        // These library calls may append records to the output, so they come before the record
        // type byte below; a library record after it would split the class record. The class's own
        // library goes first and takes the lower id when a member's library is new too.
        int32_t libraryId = cls.library.empty() ? 0 : LibraryId(cls.library);
        for (const Member& member : cls.members)
            PrepareType(member.type);

        auto key = std::make_pair(std::string_view(cls.library), std::string_view(cls.name));
        auto seen = metadata_.find(key);
        // A ClassWithId record carries no layout of its own, so the members must match in name,
        // type and order, not just the class name. A differing layout gets a full record, while
        // the map keeps pointing at the first.
        if (seen != metadata_.end() && seen->second.second->members == cls.members) {
            Byte(RecordType::ClassWithId);
            Int32(id);
            Int32(seen->second.first);
        } else {
            if (seen == metadata_.end())
                metadata_.emplace(key, std::make_pair(id, &cls));
            Byte(cls.library.empty() ? RecordType::SystemClassWithMembersAndTypes
                                     : RecordType::ClassWithMembersAndTypes);
            Int32(id);
            String(cls.name);
            Int32(static_cast<int32_t>(cls.members.size()));
            for (const Member& member : cls.members)
                String(member.name);
            // Types take two passes: every kind byte first, then the extra data of the kinds that
            // have some. An Int32 member followed by a String member gives 00 01, then 08.
            for (const Member& member : cls.members)
                Byte(member.type.kind);
            for (const Member& member : cls.members)
                AdditionalInfo(member.type);
            if (!cls.library.empty())
                Int32(libraryId);
        }
        // Values follow in member order after either record form. A primitive member is bare bytes
        // because its type is already declared; other values bring their own record type. Nulls
        // are written one by one here, not as runs as in arrays.
        for (size_t i = 0; i < cls.members.size(); ++i) {
            if (cls.members[i].type.kind == BinaryType::Primitive)
                Primitive(cls.members[i].type.primitive, cls.values[i], cls.name + "." + cls.members[i].name);
            else
                ValueRecord(cls.values[i]);
        }
    }

    void WriteArray(int32_t id, const ArrayObject& array) {
        if (array.lengths.empty())
            throw WriteFailure("array without dimensions");
        int64_t count = 1;
        for (int32_t length : array.lengths) {
            if (length < 0)
                throw WriteFailure("negative array length");
            // Checking after each factor keeps the 64-bit product from overflowing: count is at
            // most INT32_MAX before the next multiplication. Lengths of 65536 and 65536 give
            // 4294967296 and are rejected.
            count *= length;
            if (count > INT32_MAX)
                throw WriteFailure("array too large");
        }
        if (count != static_cast<int64_t>(array.elements.size()))
            throw WriteFailure("array holds " + std::to_string(array.elements.size()) + " elements for " +
                               std::to_string(count) + " slots");
        bool offset = array.shape == ArrayShape::SingleOffset || array.shape == ArrayShape::JaggedOffset ||
                      array.shape == ArrayShape::RectangularOffset;
        // Lower bounds set on a shape without offsets are not written.
        if (offset && array.lowerBounds.size() != array.lengths.size())
            throw WriteFailure("offset array without one lower bound per dimension");
        PrepareType(array.element);

        // The short array records store one length and no shape, bounds or class name, so other
        // shapes and element kinds need the general BinaryArray record.
        bool single = array.shape == ArrayShape::Single && array.lengths.size() == 1;
        BinaryType kind = array.element.kind;
        if (single && kind == BinaryType::Primitive) {
            // The general record gets this check from AdditionalInfo, which the short record does
            // not call.
            if (array.element.primitive == PrimitiveType::None)
                throw WriteFailure("primitive type without a primitive kind");
            Byte(RecordType::ArraySinglePrimitive);
            Int32(id);
            Int32(array.lengths[0]);
            Byte(array.element.primitive);
        } else if (single && (kind == BinaryType::String || kind == BinaryType::Object)) {
            Byte(kind == BinaryType::String ? RecordType::ArraySingleString : RecordType::ArraySingleObject);
            Int32(id);
            Int32(array.lengths[0]);
        } else {
            Byte(RecordType::BinaryArray);
            Int32(id);
            Byte(array.shape);
            Int32(static_cast<int32_t>(array.lengths.size()));
            for (int32_t length : array.lengths)
                Int32(length);
            if (offset)
                for (int32_t bound : array.lowerBounds)
                    Int32(bound);
            Byte(kind);
            AdditionalInfo(array.element);
        }

        if (kind == BinaryType::Primitive) {
            for (const Value& element : array.elements)
                Primitive(array.element.primitive, element, "array element");
            return;
        }
        // Joins neighbouring nulls into the smallest record that holds the run. The count fits one
        // byte up to 255; a run of 300 takes the long form, 0E 2C 01 00 00. An element that is not
        // null advances i by one, a run by its length.
        for (size_t i = 0; i < array.elements.size();) {
            size_t nulls = 0;
            while (i + nulls < array.elements.size() &&
                   std::holds_alternative<Null>(array.elements[i + nulls]))
                ++nulls;
            if (nulls == 0) {
                ValueRecord(array.elements[i++]);
                continue;
            }
            if (nulls == 1) {
                Byte(RecordType::ObjectNull);
            } else if (nulls < 256) {
                Byte(RecordType::ObjectNullMultiple256);
                out_.push_back(static_cast<char>(nulls));
            } else {
                Byte(RecordType::ObjectNullMultiple);
                Int32(static_cast<int32_t>(nulls));
            }
            i += nulls;
        }
    }

    // A class-typed member or element needs its library declared before the record naming it.
    void PrepareType(const TypeInfo& type) {
        if (type.kind == BinaryType::Class) {
            if (type.library.empty())
                throw WriteFailure("class type " + type.className + " without a library");
            LibraryId(type.library);
        }
    }

    // Returns the library's id, and on first use also writes its record at the current end of the
    // output. Call it only between records.
    int32_t LibraryId(const std::string& library) {
        auto it = libraries_.find(library);
        if (it != libraries_.end())
            return it->second;
        int32_t id = nextId_++;
        libraries_.emplace(library, id);
        Byte(RecordType::BinaryLibrary);
        Int32(id);
        String(library);
        return id;
    }

    void AdditionalInfo(const TypeInfo& type) {
        switch (type.kind) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            if (type.primitive == PrimitiveType::None)
                throw WriteFailure("primitive type without a primitive kind");
            Byte(type.primitive);
            break;
        case BinaryType::SystemClass:
            String(type.className);
            break;
        case BinaryType::Class:
            String(type.className);
            // Relies on PrepareType having run for this type; at() would otherwise throw an
            // exception that WriteGraph does not catch.
            Int32(libraries_.at(type.library));
            break;
        default:
            break;
        }
    }

    // Writes a value that needs a record of its own. Referenced classes and arrays are only
    // numbered and queued here, not written in place, so deep graphs do not deepen the call stack.
    void ValueRecord(const Value& value) {
        if (std::holds_alternative<Null>(value)) {
            Byte(RecordType::ObjectNull);
            return;
        }
        if (auto* ref = std::get_if<ObjectRef>(&value)) {
            const Object* target = Target(ref->id);
            auto known = ids_.find(ref->id);
            // Tested before the string case, so a string's second use becomes a reference to the
            // first instead of another copy. It also covers references back to the root or to the
            // object being written.
            if (known != ids_.end()) {
                Byte(RecordType::MemberReference);
                Int32(known->second);
            } else if (auto* text = std::get_if<StringObject>(target)) {
                Byte(RecordType::BinaryObjectString);
                Int32(Assign(ref->id));
                String(text->value);
            } else {
                int32_t id = Assign(ref->id);
                queue_.push_back(ref->id);
                Byte(RecordType::MemberReference);
                Int32(id);
            }
            return;
        }
        // A primitive where an object is expected is boxed: it carries its own type.
        PrimitiveType type = PrimitiveTypeOf(value);
        Byte(RecordType::MemberPrimitiveTyped);
        Byte(type);
        Primitive(type, value, "boxed value");
    }

    void Primitive(PrimitiveType type, const Value& value, const std::string& where) {
        // The bytes written follow the alternative held, not the declared type, so a mismatch
        // would shift everything a reader parses after it.
        if (PrimitiveTypeOf(value) != type)
            throw WriteFailure(where + " does not hold the declared primitive type");
        std::visit([this](const auto& v) { Raw(v); }, value);
    }

    // Present because std::visit needs a match for every alternative. Neither is reached: a
    // declared type of None is rejected earlier, and ValueRecord handles both itself.
    void Raw(const Null&) {}
    void Raw(const ObjectRef&) {}
    void Raw(bool v) { out_.push_back(v ? 1 : 0); }
    void Raw(const Char& c) { Utf8(c.code); }
    void Raw(const Decimal& d) { String(d.text); }
    void Raw(const TimeSpan& t) { Little(static_cast<uint64_t>(t.ticks), 8); }
    void Raw(const DateTime& d) { Little(d.bits, 8); }
    void Raw(float v) { Little(std::bit_cast<uint32_t>(v), 4); }
    void Raw(double v) { Little(std::bit_cast<uint64_t>(v), 8); }
    // Takes the remaining integer types. Widening a negative value extends its sign, and Little
    // keeps the low bytes, so an int16_t of -2 becomes FE FF.
    template <typename T> void Raw(T v) { Little(static_cast<uint64_t>(v), sizeof(T)); }

    // Writes one to four bytes with no length prefix, as the lead byte tells the length. U+20AC
    // takes the three-byte branch and becomes E2 82 AC.
    void Utf8(char32_t code) {
        if (code < 0x80) {
            out_.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out_.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out_.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out_.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out_.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out_.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x110000) {
            out_.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out_.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out_.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out_.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            throw WriteFailure("character outside Unicode");
        }
    }

    template <typename E> void Byte(E value) { out_.push_back(static_cast<char>(value)); }
    void Int32(int32_t value) { Little(static_cast<uint32_t>(value), 4); }
    // Shifts instead of copying memory, so the output is low byte first whatever the host's byte
    // order.
    void Little(uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out_.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }

    // LengthPrefixedString: the UTF-8 byte count in 7-bit groups, low group first.
    void String(const std::string& text) {
        if (text.size() > INT32_MAX)
            throw WriteFailure("string too long");
        auto length = static_cast<uint32_t>(text.size());
        // The high bit marks that another group follows. A length of 300 becomes AC 02, and
        // testing at the end lets an empty string still write its single 00 byte.
        do {
            uint8_t group = length & 0x7F;
            length >>= 7;
            out_.push_back(static_cast<char>(length ? group | 0x80 : group));
        } while (length);
        out_ += text;
    }

    const Graph& graph_;
    std::string out_;
    int32_t nextId_ = 1;
    std::map<int32_t, int32_t> ids_; // graph handle -> id written
    // Graph handles, not written ids, of classes and arrays that are numbered but not yet written.
    std::deque<int32_t> queue_;
    std::map<std::string, int32_t> libraries_;
    // (library, class name) -> the first object written with that class; views into the graph.
    std::map<std::pair<std::string_view, std::string_view>, std::pair<int32_t, const ClassObject*>> metadata_;
};

} // namespace

std::optional<std::string> WriteGraph(const Graph& graph, std::string* error) {
    try {
        // A failure discards the writer along with its partial output, so the caller gets a
        // complete stream or none. On success error is left untouched.
        return Writer(graph).Run();
    } catch (const WriteFailure& failure) {
        if (error)
            *error = failure.what();
        return std::nullopt;
    }
}

} // namespace nw::nrbf
