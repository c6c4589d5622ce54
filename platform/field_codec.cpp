/*
 * Turns JSON values from scene files into field values and callback arguments. The scalar readers
 * check the JSON type before converting, and the vector, colour and quaternion readers build on
 * them. Records go through the class registry: ReadRecord hands over to the type's registered
 * reader, while ReadRecordFields looks up each JSON key as a field and lets that field read its
 * own value. The LoadContext passed down carries the path of the value being read; Scope objects
 * push a segment and pop it again. A bad value ends the read with a SceneFileError naming that
 * path. Enum names have to be registered before a value that uses them is read.
 */
#include "platform/field_codec.h"

#include "platform/class_registry.h"

#include <cmath>
#include <limits>
#include <map>

namespace nw {
namespace {
// The table is a function-local static because NW_REGISTER_ENUM fills it during static
// initialization of other source files, whose order is not fixed. The first caller constructs it,
// whichever that is.
std::map<std::type_index, std::vector<std::pair<std::string, int>>>& EnumNames() {
    static std::map<std::type_index, std::vector<std::pair<std::string, int>>> names;
    return names;
}

// Text of 60 bytes stays whole; 61 bytes become 57 plus the three dots, so an excerpt never
// exceeds 60.
std::string Describe(const Json& v) {
    std::string text = v.dump();
    return text.size() > 60 ? text.substr(0, 57) + "..." : text;
}

float Number(const Json& v, LoadContext& c) {
    return static_cast<float>(ReadNumber(v, c));
}

// Reads [a, b, c(, d)] into floats; `count` is how many are required, `max` how many are allowed.
std::vector<float> Floats(const Json& v, std::size_t count, std::size_t max, LoadContext& c,
                          const char* what) {
    // Callers index the result up to `count` without another check, so a wrong length must stop
    // here. Fail throws and does not return.
    if (!v.is_array() || v.size() < count || v.size() > max)
        c.Fail(std::string("expected ") + what + ", got " + Describe(v));
    std::vector<float> out;
    for (const auto& e : v)
        out.push_back(Number(e, c));
    return out;
}
} // namespace

// The path is read before the exception unwinds the stack, because unwinding destroys the Scope
// objects that hold its segments.
void LoadContext::Fail(const std::string& reason) const {
    throw SceneFileError(Where() + ": " + reason);
}

// Index segments attach without a dot: "items", "[2]", "speed" give "items[2].speed".
std::string LoadContext::Where() const {
    std::string out;
    for (const auto& segment : path_) {
        if (!out.empty() && segment.front() != '[')
            out += '.';
        out += segment;
    }
    return out.empty() ? "document" : out;
}

void RegisterEnumNames(std::type_index type, std::vector<std::pair<std::string, int>> names) {
    // Registering a type again replaces its earlier names.
    EnumNames()[type] = std::move(names);
}

int ReadEnumValue(std::type_index type, const Json& value, LoadContext& context) {
    // A number is taken without consulting the registered names, so an enum with none can still be
    // read by number.
    if (value.is_number_integer())
        return static_cast<int>(ReadInteger(value, context));
    if (value.is_string()) {
        auto it = EnumNames().find(type);
        // An enum type without registered names ends in the same failure as a misspelt name.
        if (it != EnumNames().end())
            for (const auto& [name, v] : it->second)
                if (name == value.get<std::string>())
                    return v;
        context.Fail("unknown enum value " + Describe(value));
    }
    context.Fail("expected an enum value (a name or an integer), got " + Describe(value));
}

bool ReadBool(const Json& v, LoadContext& c) {
    if (!v.is_boolean())
        c.Fail("expected true or false, got " + Describe(v));
    return v.get<bool>();
}

long long ReadInteger(const Json& v, LoadContext& c) {
    if (v.is_number_integer())
        return v.get<long long>();
    if (v.is_number_float()) {
        double d = v.get<double>();
        // A whole float such as 3.0 is accepted and 3.5 falls through to Fail. The 9e15 limit lies
        // just below 2^53, where doubles still represent every integer exactly, and keeps the cast
        // in range.
        if (std::floor(d) == d && std::fabs(d) < 9e15)
            return static_cast<long long>(d);
    }
    c.Fail("expected an integer, got " + Describe(v));
}

double ReadNumber(const Json& v, LoadContext& c) {
    if (!v.is_number())
        c.Fail("expected a number, got " + Describe(v));
    return v.get<double>();
}

std::string ReadString(const Json& v, LoadContext& c) {
    if (!v.is_string())
        c.Fail("expected a string, got " + Describe(v));
    return v.get<std::string>();
}

Vector3 ReadVector3(const Json& v, LoadContext& c) {
    auto f = Floats(v, 3, 3, c, "[x, y, z]");
    return {f[0], f[1], f[2]};
}

Quaternion ReadQuaternion(const Json& v, LoadContext& c) {
    // An object without "euler" goes on to Floats, which rejects it with a message showing both
    // accepted forms.
    if (v.is_object() && v.contains("euler"))
        return Quaternion::Euler(ReadVector3(v["euler"], c));
    auto f = Floats(v, 4, 4, c, "[x, y, z, w] or {\"euler\": [x, y, z]}");
    // Normalizing lets a file hold rounded components; four zeros become the identity.
    return Quaternion{f[0], f[1], f[2], f[3]}.Normalized();
}

Color ReadColor(const Json& v, LoadContext& c) {
    auto f = Floats(v, 3, 4, c, "[r, g, b] or [r, g, b, a]");
    return {f[0], f[1], f[2], f.size() == 4 ? f[3] : 1.0f};
}

// Fields the JSON does not mention keep the value they had in `self`.
void ReadRecordFields(const ClassInfo& info, const Json& value, void* self, LoadContext& context) {
    if (!value.is_object())
        context.Fail("expected an object of " + info.name + " fields, got " + Describe(value));
    for (const auto& [name, fieldValue] : value.items()) {
        const FieldInfo* field = FindField(info.type, name); // the class, then its registered bases
        if (!field)
            context.Fail(info.name + " has no field '" + name + "'");
        // Opened after the lookup, so an unknown name is reported at the enclosing record and a
        // bad value at the field itself.
        LoadContext::Scope scope(context, name);
        field->read(self, fieldValue, context);
    }
}

void ReadRecord(std::type_index type, const Json& value, void* self, LoadContext& context) {
    const ClassInfo* info = ClassRegistry::Get().Find(type);
    if (!info || !info->readRecord)
        context.Fail(std::string("the record type ") + type.name() +
                     " is not registered; add NW_REGISTER_RECORD");
    info->readRecord(value, self, context);
}

void ReadCallbackList(const Json& value, CallbackList& list, LoadContext& context) {
    if (!value.is_array())
        context.Fail("expected an array of calls, got " + Describe(value));
    // Old calls go once the value is known to be an array. A failure in a later entry leaves the
    // entries before it in the list.
    list.ClearCalls();
    for (std::size_t i = 0; i < value.size(); ++i) {
        LoadContext::Scope scope(context, "[" + std::to_string(i) + "]");
        const Json& entry = value[i];
        if (!entry.is_object() || !entry.contains("target") || !entry.contains("operation"))
            context.Fail("a call needs \"target\" and \"operation\"");
        // An unresolvable reference throws inside ResolveObject; the null check below catches a
        // reference written as null.
        SceneObject* object = context.ResolveObject(entry["target"]);
        if (!object)
            context.Fail("a call needs a target object");
        // Without "class" the operation belongs to the object itself and no component is searched.
        std::string className = entry.contains("class") ? ReadString(entry["class"], context) : "SceneObject";
        std::string opName = ReadString(entry["operation"], context);
        PersistentCall call;
        call.object = Ref<SceneObject>(object);
        if (className == "SceneObject") {
            call.operation = ClassRegistry::Get().SceneObjectClass().FindOperation(opName);
        } else {
            const ClassInfo* info = ClassRegistry::Get().Find(className);
            if (!info || !info->make)
                context.Fail("unknown class '" + className + "'");
            Component* target = nullptr;
            for (const auto& c : object->Components()) {
                const Component& candidate = *c;
                // typeid on the reference yields the component's dynamic type, so the match is on
                // the exact class, and the first such component wins.
                if (ClassRegistry::Get().Find(std::type_index(typeid(candidate))) == info) {
                    target = c.get();
                    break;
                }
            }
            if (!target)
                context.Fail("object '" + object->Name() + "' has no " + className);
            call.component = Ref<Component>(target);
            call.operation = FindOperation(info->type, opName, entry.contains("arg"));
        }
        // Covers both lookups above and must precede the reads of operation->arg.
        if (!call.operation)
            context.Fail(className + " has no operation '" + opName + "'");
        bool hasArg = entry.contains("arg");
        if (call.operation->arg == ArgKind::None && hasArg)
            context.Fail(className + "." + opName + " takes no argument");
        if (call.operation->arg != ArgKind::None) {
            if (!hasArg)
                context.Fail(className + "." + opName + " needs an argument (" + call.operation->argType +
                             ")");
            LoadContext::Scope argScope(context, "arg");
            // Parsing at load time makes a bad argument fail with its file position, for example
            // "[0].arg" within the list, and not when the call fires.
            call.arg = call.operation->parseArg(entry["arg"], context);
        }
        list.AddCall(std::move(call));
    }
}

} // namespace nw
