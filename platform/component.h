#pragma once
// The base of every game class that sits on a scene object.
//
// Life cycle (the engine's order, written once):
//   creation  - the first time the object is active in the hierarchy (whether or not the component
//               is enabled); for a loaded scene, every component's creation and enable calls run
//               before any start call.
//   enable    - right after creation when enabled, and each time it becomes enabled and active.
//   start     - once, before its first frame call, and only once it is enabled and active.
//   frame / physics step / after frame - every frame (or physics step) while enabled and active.
//   disable   - when it is disabled, its object deactivated, or it is destroyed while enabled.
//   destroy   - when it (or its object, or its scene) is destroyed, if its creation call ran.
// Only classes that override a per-frame call are put on that call's list, so a component
// without OnFrame costs nothing per frame.
#include "platform/ref.h"
#include "platform/routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace nw {

class SceneObject;
class Transform;
class Collider;
struct ClassInfo;

enum CallMask : std::uint8_t {
    kCallsNone = 0,
    kCallsFrame = 1,
    kCallsPhysicsStep = 2,
    kCallsAfterFrame = 4,
};

class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *object_; }
    Transform& GetTransform() const;
    // The registered class name, or "" for an unregistered class.
    std::string_view ClassName() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return !token_->alive; }
    const LifeTokenPtr& LifeTokenOf() const { return token_; }

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnAfterFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Trigger-volume contacts, delivered to every component of the volume's object.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // Runs the routine up to its first wait, then resumes it between frames. The routine ends
    // when this component's object is deactivated or destroyed. Refused (with an error line)
    // while the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Calls the registered operation `operation` of this component after `delaySeconds` of game
    // time. Earlier schedules stay; CancelScheduledCalls drops every pending call of that name.
    void ScheduleCall(std::string_view operation, float delaySeconds);
    void ScheduleCall(std::string name, float delaySeconds, std::function<void()> call);
    void CancelScheduledCalls(std::string_view name);
    bool IsScheduled(std::string_view name) const;

    // Engine internals.
    void SetCallMask(std::uint8_t mask) { callMask_ = mask; }
    std::uint8_t GetCallMask() const { return callMask_; }

private:
    friend class SceneObject;
    friend struct SceneAccess;
    friend class Engine;
    friend class RoutineScheduler;

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool listed_ = false; // on the engine's per-frame lists
    std::uint8_t callMask_ = kCallsNone;
    int slots_[3] = {-1, -1, -1};
    LifeTokenPtr token_ = std::make_shared<LifeToken>();
    std::vector<std::shared_ptr<RoutineEntry>> routines_;
};

template <class T> constexpr std::uint8_t DetectCalls() {
    std::uint8_t mask = kCallsNone;
    if constexpr (!std::is_same_v<decltype(&T::OnFrame), decltype(&Component::OnFrame)>)
        mask |= kCallsFrame;
    if constexpr (!std::is_same_v<decltype(&T::OnPhysicsStep), decltype(&Component::OnPhysicsStep)>)
        mask |= kCallsPhysicsStep;
    if constexpr (!std::is_same_v<decltype(&T::OnAfterFrame), decltype(&Component::OnAfterFrame)>)
        mask |= kCallsAfterFrame;
    return mask;
}

// The one way to make a component: it records which per-frame calls the class takes.
template <class T, class... Args> std::unique_ptr<T> MakeComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "MakeComponent<T>: T must derive from nw::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->SetCallMask(DetectCalls<T>());
    return component;
}

} // namespace nw
