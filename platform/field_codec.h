#pragma once
// How scene-file values become field values and operation arguments.
//   bool, integers, float, double, string   JSON scalars of that kind
//   enums                                   an integer, or a name registered with NW_REGISTER_ENUM
//   Vector3 / Color                         [x, y, z] / [r, g, b] or [r, g, b, a]
//   Quaternion                              [x, y, z, w], or {"euler": [x, y, z]} in degrees
//   Ref<SceneObject|Transform|component>    "Path/From/Root" or "#id" of an object of the same
//                                           scene (or template); null for none. A component
//                                           reference takes the first component of that class.
//   std::vector<T>                          an array of T
//   CallbackList                            [{"target": ref, "class": "UIManager",
//                                             "operation": "ShowInsturction", "arg": value}]
//   registered records                      an object of their fields
#include "platform/callback_list.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/scene_object.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace nw {

using Json = nlohmann::json;
struct ClassInfo;

// The argument an operation takes when a callback list calls it.
enum class ArgKind { None, Bool, Int, Float, String, Enum, Object };

class SceneFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Resolves references while a scene file or template is being built, and tracks where in the
// file the reader is, for error messages.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    // The object a reference names; throws SceneFileError when there is none. Null gives nullptr.
    virtual SceneObject* ResolveObject(const Json& reference) = 0;

    [[noreturn]] void Fail(const std::string& reason) const;
    std::string Where() const;

    class Scope {
    public:
        Scope(LoadContext& context, std::string segment) : context_(context) {
            context_.path_.push_back(std::move(segment));
        }
        ~Scope() { context_.path_.pop_back(); }

    private:
        LoadContext& context_;
    };

private:
    std::vector<std::string> path_;
};

void RegisterEnumNames(std::type_index type, std::vector<std::pair<std::string, int>> names);
int ReadEnumValue(std::type_index type, const Json& value, LoadContext& context);
void ReadCallbackList(const Json& value, CallbackList& list, LoadContext& context);
void ReadRecord(std::type_index type, const Json& value, void* self, LoadContext& context);
void ReadRecordFields(const ClassInfo& info, const Json& value, void* self, LoadContext& context);
bool ReadBool(const Json& value, LoadContext& context);
long long ReadInteger(const Json& value, LoadContext& context);
double ReadNumber(const Json& value, LoadContext& context);
std::string ReadString(const Json& value, LoadContext& context);
Vector3 ReadVector3(const Json& value, LoadContext& context);
Quaternion ReadQuaternion(const Json& value, LoadContext& context);
Color ReadColor(const Json& value, LoadContext& context);

// Finds the T that a reference names on a resolved object: the object, its transform or its
// first component of class T.
template <class T> T* TargetOf(SceneObject* object, LoadContext& context) {
    if (!object)
        return nullptr;
    if constexpr (std::is_same_v<T, SceneObject>) {
        return object;
    } else if constexpr (std::is_same_v<T, Transform>) {
        return &object->GetTransform();
    } else {
        T* found = object->Get<T>();
        if (!found)
            context.Fail("object '" + object->Name() + "' has no component of the referenced class");
        return found;
    }
}

template <class T, class Enable = void> struct FieldCodec {
    // Plain records registered with NW_REGISTER_RECORD.
    static void Read(const Json& value, T& field, LoadContext& context) {
        static_assert(std::is_class_v<T>, "no scene-file reader for this field type");
        ReadRecord(typeid(T), value, &field, context);
    }
};

template <> struct FieldCodec<bool> {
    static void Read(const Json& v, bool& f, LoadContext& c) { f = ReadBool(v, c); }
};
template <class T> struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const Json& v, T& f, LoadContext& c) { f = static_cast<T>(ReadInteger(v, c)); }
};
template <class T> struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Read(const Json& v, T& f, LoadContext& c) { f = static_cast<T>(ReadNumber(v, c)); }
};
template <class T> struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void Read(const Json& v, T& f, LoadContext& c) {
        f = static_cast<T>(ReadEnumValue(typeid(T), v, c));
    }
};
template <> struct FieldCodec<std::string> {
    static void Read(const Json& v, std::string& f, LoadContext& c) { f = ReadString(v, c); }
};
template <> struct FieldCodec<Vector3> {
    static void Read(const Json& v, Vector3& f, LoadContext& c) { f = ReadVector3(v, c); }
};
template <> struct FieldCodec<Quaternion> {
    static void Read(const Json& v, Quaternion& f, LoadContext& c) { f = ReadQuaternion(v, c); }
};
template <> struct FieldCodec<Color> {
    static void Read(const Json& v, Color& f, LoadContext& c) { f = ReadColor(v, c); }
};
template <class T> struct FieldCodec<Ref<T>> {
    static void Read(const Json& v, Ref<T>& f, LoadContext& c) {
        f = Ref<T>(TargetOf<T>(c.ResolveObject(v), c));
    }
};
template <> struct FieldCodec<CallbackList> {
    static void Read(const Json& v, CallbackList& f, LoadContext& c) { ReadCallbackList(v, f, c); }
};
template <class T> struct FieldCodec<std::vector<T>> {
    static void Read(const Json& v, std::vector<T>& f, LoadContext& c) {
        if (!v.is_array())
            c.Fail("expected an array");
        f.clear();
        f.resize(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            LoadContext::Scope scope(c, "[" + std::to_string(i) + "]");
            FieldCodec<T>::Read(v[i], f[i], c);
        }
    }
};

// Operation arguments of callback lists. The kind names the ArgKind enumerator.
template <class T, class Enable = void> struct ArgTraits;

#define NW_SCALAR_ARG(Type, Kind, Variant)                                                                   \
    template <> struct ArgTraits<Type> {                                                                     \
        static constexpr auto kind = ArgKind::Kind;                                                          \
        static const char* Name() { return #Type; }                                                          \
        static CallArg Parse(const Json& v, LoadContext& c) {                                                \
            Type value{};                                                                                    \
            FieldCodec<Type>::Read(v, value, c);                                                             \
            return CallArg(static_cast<Variant>(value));                                                     \
        }                                                                                                    \
        static Type Extract(const CallArg& a) { return static_cast<Type>(std::get<Variant>(a)); }            \
    };
NW_SCALAR_ARG(bool, Bool, bool)
NW_SCALAR_ARG(int, Int, int)
NW_SCALAR_ARG(float, Float, float)
NW_SCALAR_ARG(std::string, String, std::string)
#undef NW_SCALAR_ARG

template <class E> struct ArgTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr auto kind = ArgKind::Enum;
    static const char* Name() { return "enum"; }
    static CallArg Parse(const Json& v, LoadContext& c) { return CallArg(ReadEnumValue(typeid(E), v, c)); }
    static E Extract(const CallArg& a) { return static_cast<E>(std::get<int>(a)); }
};

template <class T> struct ObjectArgTraits {
    static constexpr auto kind = ArgKind::Object;
    static const char* Name() { return "object reference"; }
    static CallArg Parse(const Json& v, LoadContext& c) {
        SceneObject* object = c.ResolveObject(v);
        ObjectArg arg{Ref<SceneObject>(object), {}};
        if constexpr (std::is_base_of_v<Component, T>)
            arg.component = Ref<Component>(TargetOf<T>(object, c));
        return CallArg(arg);
    }
    static T* Target(const CallArg& a) {
        const auto& arg = std::get<ObjectArg>(a);
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(arg.component.Get());
        else if constexpr (std::is_same_v<T, Transform>)
            return arg.object ? &arg.object->GetTransform() : nullptr;
        else
            return arg.object.Get();
    }
};
template <class T> struct ArgTraits<T*> : ObjectArgTraits<T> {
    static T* Extract(const CallArg& a) { return ObjectArgTraits<T>::Target(a); }
};
template <class T> struct ArgTraits<Ref<T>> : ObjectArgTraits<T> {
    static Ref<T> Extract(const CallArg& a) { return Ref<T>(ObjectArgTraits<T>::Target(a)); }
};

} // namespace nw

// Names for an enum's values in scene files: NW_REGISTER_ENUM(FadingMode, {"FadeOut", FadingMode::FadeOut},
// ...)
#define NW_REGISTER_ENUM(Type, ...)                                                                          \
    [[maybe_unused]] static const bool nwEnumRegistered_##Type = [] {                                        \
        std::vector<std::pair<std::string, Type>> names = {__VA_ARGS__};                                     \
        std::vector<std::pair<std::string, int>> out;                                                        \
        for (auto& [n, v] : names)                                                                           \
            out.emplace_back(n, static_cast<int>(v));                                                        \
        ::nw::RegisterEnumNames(typeid(Type), std::move(out));                                               \
        return true;                                                                                         \
    }()
