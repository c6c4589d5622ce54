#pragma once
// Registration of game classes, so scene files can create components, set their fields and
// wire callback lists to their operations. Each class registers beside its code:
//
//   NW_REGISTER_COMPONENT(Fading) {
//       c.Field("InitFromGameManager", &Fading::InitFromGameManager);
//       c.Operation("FadeIn", &Fading::FadeIn);
//   }
//
// Plain records used in fields register with NW_REGISTER_RECORD the same way, enums with
// NW_REGISTER_ENUM(Type, {"Name", Type::Name}, ...). A class that derives from a registered
// class adds c.Base<Base>() to inherit its fields and operations.
#include "platform/callback_list.h"
#include "platform/component.h"
#include "platform/field_codec.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace nw {

struct FieldInfo {
    std::string name;
    // Reads the JSON value into the field of `self`; throws SceneFileError on a bad value.
    std::function<void(void* self, const Json& value, LoadContext& context)> read;
};

struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::string argType; // for error messages
    std::function<CallArg(const Json& value, LoadContext& context)> parseArg;
    std::function<void(SceneObject& object, Component* component, const CallArg& arg)> invoke;
};

struct ClassInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::type_index base = typeid(void);
    std::function<std::unique_ptr<Component>()> make; // empty for records
    std::function<void(const Json&, void*, LoadContext&)> readRecord;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* FindField(std::string_view name) const;
    const OperationInfo* FindOperation(std::string_view name) const;
};

class ClassRegistry {
public:
    static ClassRegistry& Get();
    ClassInfo& Add(ClassInfo info);
    const ClassInfo* Find(std::string_view name) const;
    const ClassInfo* Find(std::type_index type) const;
    // The operations every scene object offers to callback lists ("SetActive").
    const ClassInfo& SceneObjectClass() const;

private:
    std::vector<std::unique_ptr<ClassInfo>> classes_;
};

// Looks a field or operation up on the class of `type` and then on its registered bases.
const OperationInfo* FindOperation(std::type_index type, std::string_view name);
// The same, preferring the overload that takes an argument (or none) when a class registers one
// name twice, as ActivityComplete() and ActivityComplete(float).
const OperationInfo* FindOperation(std::type_index type, std::string_view name, bool withArgument);
const FieldInfo* FindField(std::type_index type, std::string_view name);

template <class T> class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    template <class B> ClassBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        info_.base = typeid(B);
        return *this;
    }

    template <class F> ClassBuilder& Field(std::string name, F T::*member) {
        info_.fields.push_back({std::move(name), [member](void* self, const Json& value, LoadContext& ctx) {
                                    FieldCodec<F>::Read(value, static_cast<T*>(self)->*member, ctx);
                                }});
        return *this;
    }

    ClassBuilder& Operation(std::string name, void (T::*method)()) {
        OperationInfo op;
        op.name = std::move(name);
        op.parseArg = [](const Json&, LoadContext&) { return CallArg{}; };
        op.invoke = [method](SceneObject&, Component* c, const CallArg&) { (static_cast<T*>(c)->*method)(); };
        info_.operations.push_back(std::move(op));
        return *this;
    }

    template <class A> ClassBuilder& Operation(std::string name, void (T::*method)(A)) {
        using Param = std::remove_cvref_t<A>;
        OperationInfo op;
        op.name = std::move(name);
        op.arg = ArgTraits<Param>::kind;
        op.argType = ArgTraits<Param>::Name();
        op.parseArg = [](const Json& value, LoadContext& ctx) { return ArgTraits<Param>::Parse(value, ctx); };
        op.invoke = [method](SceneObject&, Component* c, const CallArg& arg) {
            (static_cast<T*>(c)->*method)(ArgTraits<Param>::Extract(arg));
        };
        info_.operations.push_back(std::move(op));
        return *this;
    }

private:
    ClassInfo& info_;
};

template <class T> bool RegisterComponent(const char* name, void (*describe)(ClassBuilder<T>&)) {
    ClassInfo info;
    info.name = name;
    info.type = typeid(T);
    info.make = [] { return std::unique_ptr<Component>(MakeComponent<T>()); };
    ClassBuilder<T> builder(ClassRegistry::Get().Add(std::move(info)));
    describe(builder);
    return true;
}

template <class T> bool RegisterRecord(const char* name, void (*describe)(ClassBuilder<T>&)) {
    ClassInfo info;
    info.name = name;
    info.type = typeid(T);
    ClassInfo& stored = ClassRegistry::Get().Add(std::move(info));
    stored.readRecord = [&stored](const Json& value, void* self, LoadContext& ctx) {
        ReadRecordFields(stored, value, self, ctx);
    };
    ClassBuilder<T> builder(stored);
    describe(builder);
    return true;
}

} // namespace nw

#define NW_REGISTER_CLASS_IMPL(Kind, Type, Name)                                                             \
    static void nwDescribe_##Name(::nw::ClassBuilder<Type>& c);                                              \
    [[maybe_unused]] static const bool nwRegistered_##Name = ::nw::Kind<Type>(#Name, &nwDescribe_##Name);    \
    static void nwDescribe_##Name([[maybe_unused]] ::nw::ClassBuilder<Type>& c)

// Registers a component class under its own name; the block that follows declares its fields
// and operations.
#define NW_REGISTER_COMPONENT(Type) NW_REGISTER_CLASS_IMPL(RegisterComponent, Type, Type)
#define NW_REGISTER_RECORD(Type) NW_REGISTER_CLASS_IMPL(RegisterRecord, Type, Type)
