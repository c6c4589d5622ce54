/*
 * Gives components their enabled state, their routines and their delayed calls. The component
 * keeps its own flags and a list of its routine entries, while the running engine keeps the call
 * lists and its scheduler does the resuming and timing. Most calls here therefore need a current
 * engine and a component already attached to an object.
 */
#include "platform/component.h"

#include "platform/class_registry.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/routine_scheduler.h"
#include "platform/scene_object.h"

#include <typeindex>

namespace nw {

Component::~Component() {
    // The token is shared and can outlive the component, so its holders can still see that the
    // target is gone.
    token_->alive = false;
}

Transform& Component::GetTransform() const {
    return object_->GetTransform();
}

std::string_view Component::ClassName() const {
    // typeid on the dereferenced pointer yields the most derived class, so a base-class call still
    // finds the subclass's entry.
    const ClassInfo* info = ClassRegistry::Get().Find(std::type_index(typeid(*this)));
    return info ? std::string_view(info->name) : std::string_view();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_ || IsDestroyed())
        return;
    // The flag is stored even when the engine is not told below, as for an object not yet live or
    // inactive.
    enabled_ = enabled;
    if (!object_ || !object_->IsLive() || !created_ || !object_->ActiveInHierarchy())
        return;
    if (enabled)
        Engine::Current().OnEnabled(*this);
    else if (listed_)
        Engine::Current().OnDisabled(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && created_ && !IsDestroyed() && object_ && object_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    auto handle = routine.Release();
    if (!handle)
        return {};
    if (IsDestroyed() || !object_ || !object_->ActiveInHierarchy()) {
        Debug::LogError("StartRoutine: '" + (object_ ? object_->Name() : std::string("?")) +
                        "' is inactive or destroyed, so the routine cannot run; activate the object first");
        // Release handed the coroutine frame to this function, so refusing it means destroying it
        // here.
        handle.destroy();
        return {};
    }
    // Entries that ran to their end are dropped at each start, which keeps the list from growing
    // with every routine ever run.
    std::erase_if(routines_, [](const auto& e) { return e->finished; });
    auto entry = Engine::Current().Routines().Start(handle, *this);
    if (!entry)
        return {};
    // A routine that ended without waiting is already finished here and needs no tracking.
    if (!entry->finished)
        routines_.push_back(entry);
    return RoutineHandle(entry);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    // The handle holds the entry weakly, so a handle to a vanished routine does nothing, nor does
    // one belonging to another component.
    if (auto entry = handle.Entry().lock(); entry && entry->owner == this)
        Engine::Current().Routines().Stop(*entry);
}

void Component::StopAllRoutines() {
    if (routines_.empty())
        return;
    // The list is emptied before anything is stopped, so code that runs during a stop cannot
    // change the vector being walked.
    auto routines = std::move(routines_);
    routines_.clear();
    RoutineScheduler& scheduler = Engine::Current().Routines();
    for (auto& entry : routines)
        scheduler.Stop(*entry);
}

void Component::ScheduleCall(std::string_view operation, float delaySeconds) {
    const OperationInfo* op = FindOperation(std::type_index(typeid(*this)), operation, false);
    if (!op || op->arg != ArgKind::None) {
        Debug::LogError("ScheduleCall: " + std::string(ClassName()) + " has no operation '" +
                        std::string(operation) + "' without arguments; register it with c.Operation(\"" +
                        std::string(operation) + "\", ...)");
        return;
    }
    ScheduleCall(std::string(operation), delaySeconds, [this, op] { op->invoke(*object_, this, CallArg{}); });
}

void Component::ScheduleCall(std::string name, float delaySeconds, std::function<void()> call) {
    Engine::Current().Routines().Schedule(*this, std::move(name), delaySeconds, std::move(call));
}

void Component::CancelScheduledCalls(std::string_view name) {
    Engine::Current().Routines().Cancel(*this, name);
}

bool Component::IsScheduled(std::string_view name) const {
    return Engine::Current().Routines().IsScheduled(*this, name);
}

} // namespace nw
