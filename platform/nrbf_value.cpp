/*
 * Tags values with their primitive type, looks objects up by id and assembles graphs in code,
 * where Add hands out the ids and Finish gives the graph away.
 */
#include "platform/nrbf_value.h"

namespace nw::nrbf {

PrimitiveType PrimitiveTypeOf(const Value& value) {
    // Relies on exact overload matches: without the int8_t overload, for example, an int8_t would
    // promote to int32_t and report Int32.
    struct Visitor {
        PrimitiveType operator()(const Null&) const { return PrimitiveType::None; }
        PrimitiveType operator()(const ObjectRef&) const { return PrimitiveType::None; }
        PrimitiveType operator()(bool) const { return PrimitiveType::Boolean; }
        PrimitiveType operator()(uint8_t) const { return PrimitiveType::Byte; }
        PrimitiveType operator()(int8_t) const { return PrimitiveType::SByte; }
        PrimitiveType operator()(int16_t) const { return PrimitiveType::Int16; }
        PrimitiveType operator()(uint16_t) const { return PrimitiveType::UInt16; }
        PrimitiveType operator()(int32_t) const { return PrimitiveType::Int32; }
        PrimitiveType operator()(uint32_t) const { return PrimitiveType::UInt32; }
        PrimitiveType operator()(int64_t) const { return PrimitiveType::Int64; }
        PrimitiveType operator()(uint64_t) const { return PrimitiveType::UInt64; }
        PrimitiveType operator()(float) const { return PrimitiveType::Single; }
        PrimitiveType operator()(double) const { return PrimitiveType::Double; }
        PrimitiveType operator()(const Char&) const { return PrimitiveType::Char; }
        PrimitiveType operator()(const Decimal&) const { return PrimitiveType::Decimal; }
        PrimitiveType operator()(const TimeSpan&) const { return PrimitiveType::TimeSpan; }
        PrimitiveType operator()(const DateTime&) const { return PrimitiveType::DateTime; }
    };
    return std::visit(Visitor{}, value);
}

// The pointer stays valid while other objects are added, since map nodes do not move.
const Object* Graph::Find(int32_t id) const {
    auto it = objects.find(id);
    return it == objects.end() ? nullptr : &it->second;
}

// Ids count up from 1, so a default ObjectRef, whose id is 0, matches nothing added here.
ObjectRef GraphBuilder::Add(Object object) {
    int32_t id = nextId_++;
    graph_.objects.emplace(id, std::move(object));
    return {id};
}

// Shares only strings that came through this method; a StringObject passed straight to Add is not
// in strings_.
ObjectRef GraphBuilder::AddString(const std::string& value) {
    auto it = strings_.find(value);
    if (it != strings_.end())
        return {it->second};
    ObjectRef ref = Add(StringObject{value});
    strings_.emplace(value, ref.id);
    return ref;
}

Graph GraphBuilder::Finish(ObjectRef root) {
    graph_.rootId = root.id;
    // The cached ids name objects that leave with the graph, so they must not serve a later one.
    strings_.clear();
    nextId_ = 1;
    return std::move(graph_);
}

} // namespace nw::nrbf
