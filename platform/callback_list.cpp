/*
 * Builds and runs callback lists. AddCall resolves an operation name through the class registry
 * and checks the argument's type once, so that Run only has to find the live targets and invoke.
 * Scene calls and run-time listeners sit in separate vectors, and Run takes a copy of both before
 * the first call.
 */
#include "platform/callback_list.h"

#include "platform/class_registry.h"
#include "platform/log.h"
#include "platform/scene_object.h"

#include <algorithm>

namespace nw {

void CallbackList::Run() const {
    if (calls_.empty() && listeners_.empty())
        return;
    // A call may change this list (or destroy its owner); run the list as it stood.
    const auto calls = calls_;
    const auto listeners = listeners_;
    // Because of the copies, a call added during the run waits for the next one, and a listener
    // removed during it still runs this time.
    for (const PersistentCall& call : calls) {
        // Looked up just before each call, so a target destroyed by an earlier call in the same
        // run is skipped.
        SceneObject* object = call.object.Get();
        if (!object || !call.operation)
            continue;
        Component* component = call.component.Get();
        // A token without a component means the target was set but is gone. A reference that was
        // never set belongs to a scene-object operation, which is invoked with a null component.
        if (call.component.Token() && !component)
            continue;
        call.operation->invoke(*object, component, call.arg);
    }
    for (const Listener& listener : listeners)
        listener.call();
}

CallbackList::ListenerId CallbackList::AddListener(std::function<void()> listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
}

void CallbackList::RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

namespace {
// The match is exact, with no conversion: an int 1 is refused by a Float operation. Enum arguments
// travel as int.
bool ArgMatches(ArgKind kind, const CallArg& arg) {
    switch (kind) {
    case ArgKind::None:
        return std::holds_alternative<std::monostate>(arg);
    case ArgKind::Bool:
        return std::holds_alternative<bool>(arg);
    case ArgKind::Int:
    case ArgKind::Enum:
        return std::holds_alternative<int>(arg);
    case ArgKind::Float:
        return std::holds_alternative<float>(arg);
    case ArgKind::String:
        return std::holds_alternative<std::string>(arg);
    case ArgKind::Object:
        return std::holds_alternative<ObjectArg>(arg);
    }
    return false;
}

bool Reject(std::string_view className, std::string_view operation, const char* why) {
    Debug::LogError("CallbackList::AddCall: " + std::string(className) + "." + std::string(operation) + " " +
                    why);
    return false;
}
} // namespace

bool CallbackList::AddCall(Component& target, std::string_view operation, CallArg arg) {
    // typeid of the reference gives the dynamic type, so operations of the derived class are
    // found. Whether an argument is present picks between overloads, but the lookup can fall back
    // to the other one, hence the ArgMatches check below.
    const OperationInfo* op =
        FindOperation(typeid(target), operation, !std::holds_alternative<std::monostate>(arg));
    if (!op)
        return Reject(target.ClassName(), operation, "is not a registered operation");
    if (!ArgMatches(op->arg, arg))
        return Reject(target.ClassName(), operation, "takes another argument");
    calls_.push_back({Ref<SceneObject>(&target.Object()), Ref<Component>(&target), op, std::move(arg)});
    return true;
}

bool CallbackList::AddCall(SceneObject& target, std::string_view operation, CallArg arg) {
    const OperationInfo* op = ClassRegistry::Get().SceneObjectClass().FindOperation(operation);
    if (!op)
        return Reject("SceneObject", operation, "is not a scene-object operation");
    if (!ArgMatches(op->arg, arg))
        return Reject("SceneObject", operation, "takes another argument");
    calls_.push_back({Ref<SceneObject>(&target), {}, op, std::move(arg)});
    return true;
}

} // namespace nw
