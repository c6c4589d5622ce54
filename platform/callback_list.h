#pragma once
// Callback lists: an ordered list of calls, each one operation of one component (or of a scene
// object) with no argument or one argument. Calls set in a scene file are kept apart from
// listeners added at run time, so removing every run-time listener leaves the scene's calls.
#include "platform/ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace nw {

class Component;
class SceneObject;
struct OperationInfo;

struct ObjectArg {
    Ref<SceneObject> object;
    Ref<Component> component; // set when the operation takes a component
};
using CallArg = std::variant<std::monostate, bool, int, float, std::string, ObjectArg>;

struct PersistentCall {
    Ref<SceneObject> object;  // the target's scene object
    Ref<Component> component; // the target component; empty for scene-object operations
    const OperationInfo* operation = nullptr;
    CallArg arg;
};

class CallbackList {
public:
    using ListenerId = std::uint32_t;

    // Runs the scene's calls in order, then the run-time listeners, on the list as it stood when
    // the run began. A call whose target is gone is skipped.
    void Run() const;
    void operator()() const { Run(); }

    ListenerId AddListener(std::function<void()> listener);
    void RemoveListener(ListenerId id);
    void RemoveAllListeners() { listeners_.clear(); }

    // Adds a call the way a scene file does; false (with an error line) when the operation is unknown
    // or takes another argument.
    bool AddCall(Component& target, std::string_view operation, CallArg arg = {});
    bool AddCall(SceneObject& target, std::string_view operation, CallArg arg = {});
    void AddCall(PersistentCall call) { calls_.push_back(std::move(call)); }
    void ClearCalls() { calls_.clear(); }

    const std::vector<PersistentCall>& Calls() const { return calls_; }
    std::size_t ListenerCount() const { return listeners_.size(); }
    bool Empty() const { return calls_.empty() && listeners_.empty(); }

private:
    struct Listener {
        ListenerId id;
        std::function<void()> call;
    };
    std::vector<PersistentCall> calls_;
    std::vector<Listener> listeners_;
    ListenerId nextId_ = 1;
};

} // namespace nw
