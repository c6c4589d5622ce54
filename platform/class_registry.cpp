/*
 * Stores the description of each registered class and finds classes, fields and operations by name
 * or type. The free lookup functions start at the given type and follow the registered bases
 * upwards, so a derived class's entry wins over a base's entry of the same name. Callers keep
 * pointers into these descriptions, so a class must not gain fields or operations after its
 * registration block has run.
 */
#include "platform/class_registry.h"

#include "platform/log.h"
#include "platform/scene_object.h"

#include <algorithm>

namespace nw {

const FieldInfo* ClassInfo::FindField(std::string_view n) const {
    auto it = std::find_if(fields.begin(), fields.end(), [&](const FieldInfo& f) { return f.name == n; });
    return it == fields.end() ? nullptr : &*it;
}

const OperationInfo* ClassInfo::FindOperation(std::string_view n) const {
    auto it = std::find_if(operations.begin(), operations.end(),
                           [&](const OperationInfo& o) { return o.name == n; });
    return it == operations.end() ? nullptr : &*it;
}

ClassRegistry& ClassRegistry::Get() {
    // Created on first use, because registrations run while static objects of other source files
    // are initialised, in no fixed order between files.
    static ClassRegistry registry;
    return registry;
}

ClassInfo& ClassRegistry::Add(ClassInfo info) {
    // A duplicate is logged but still added. Lookup by name then returns the first one, while
    // lookup by type can still reach the second.
    if (Find(info.name))
        Debug::LogError("Class '" + info.name +
                        "' is registered twice; give each registered class its own name");
    // Each ClassInfo has its own allocation, so the returned reference stays valid when classes_
    // grows; the record reader set up in RegisterRecord captures it.
    classes_.push_back(std::make_unique<ClassInfo>(std::move(info)));
    return *classes_.back();
}

const ClassInfo* ClassRegistry::Find(std::string_view name) const {
    for (const auto& c : classes_)
        if (c->name == name)
            return c.get();
    return nullptr;
}

const ClassInfo* ClassRegistry::Find(std::type_index type) const {
    // void is the default of both type and base and stands for no class, which is what ends the
    // walk over the bases.
    if (type == std::type_index(typeid(void)))
        return nullptr;
    for (const auto& c : classes_)
        if (c->type == type)
            return c.get();
    return nullptr;
}

const ClassInfo& ClassRegistry::SceneObjectClass() const {
    static const ClassInfo info = [] {
        ClassInfo c;
        c.name = "SceneObject";
        c.type = typeid(SceneObject);
        OperationInfo setActive;
        setActive.name = "SetActive";
        setActive.arg = ArgKind::Bool;
        setActive.argType = "bool";
        setActive.parseArg = [](const Json& v, LoadContext& ctx) { return CallArg(ReadBool(v, ctx)); };
        // std::get throws when the argument is not a bool; the AddCall overloads that take a name
        // check this beforehand.
        setActive.invoke = [](SceneObject& o, Component*, const CallArg& a) {
            o.SetActive(std::get<bool>(a));
        };
        c.operations.push_back(std::move(setActive));
        return c;
    }();
    return info;
}

// Every component also offers "SetEnabled" to callback lists.
static const OperationInfo& SetEnabledOperation() {
    static const OperationInfo op = [] {
        OperationInfo o;
        o.name = "SetEnabled";
        o.arg = ArgKind::Bool;
        o.argType = "bool";
        o.parseArg = [](const Json& v, LoadContext& ctx) { return CallArg(ReadBool(v, ctx)); };
        o.invoke = [](SceneObject&, Component* c, const CallArg& a) {
            if (c)
                c->SetEnabled(std::get<bool>(a));
        };
        return o;
    }();
    return op;
}

const OperationInfo* FindOperation(std::type_index type, std::string_view name) {
    const ClassRegistry& registry = ClassRegistry::Get();
    // The walk ends at a class without a base or at a base that is not registered.
    for (const ClassInfo* c = registry.Find(type); c; c = registry.Find(c->base))
        if (const OperationInfo* op = c->FindOperation(name))
            return op;
    // Tested last, so a class that registers its own SetEnabled overrides the built-in one.
    return name == "SetEnabled" ? &SetEnabledOperation() : nullptr;
}

const OperationInfo* FindOperation(std::type_index type, std::string_view name, bool withArgument) {
    const ClassRegistry& registry = ClassRegistry::Get();
    // With an argument, ActivityComplete(float) is chosen and ActivityComplete() passed over. The
    // whole chain is searched for a fitting overload first, so a base's fitting one beats a
    // derived class's unfitting one.
    for (const ClassInfo* c = registry.Find(type); c; c = registry.Find(c->base))
        for (const OperationInfo& op : c->operations)
            if (op.name == name && (op.arg != ArgKind::None) == withArgument)
                return &op;
    // Falls back to the name alone, which also covers SetEnabled and lets the caller tell a wrong
    // argument from an unknown operation.
    return FindOperation(type, name);
}

const FieldInfo* FindField(std::type_index type, std::string_view name) {
    const ClassRegistry& registry = ClassRegistry::Get();
    for (const ClassInfo* c = registry.Find(type); c; c = registry.Find(c->base))
        if (const FieldInfo* f = c->FindField(name))
            return f;
    return nullptr;
}

} // namespace nw
