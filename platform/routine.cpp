/*
 * Owns coroutine frames until the scheduler takes them, and builds the awaiters that routines wait
 * on. The wait functions only fill in a WaitAwaiter; at co_await, its await_suspend moves the
 * payload into the routine's entry and passes kind and seconds to the scheduler, which resumes the
 * frame later.
 */
#include "platform/routine.h"

#include "platform/async_operation.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/routine_scheduler.h"

#include <exception>

namespace nw {

void Routine::promise_type::unhandled_exception() {
    Debug::LogError("A routine threw an exception; routines must handle their own errors");
    std::terminate();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The frame held so far is destroyed first, since overwriting its handle would leak it.
        if (handle_)
            handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

namespace detail {
void WaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineEntry* e = h.promise().entry;
    if (!e)
        return;
    e->condition = std::move(condition);
    e->operation = std::move(operation);
    e->other = std::move(other);
    Engine::Current().Routines().Suspend(*e, kind, seconds);
}
} // namespace detail

detail::WaitAwaiter WaitSeconds(float seconds) {
    return {WaitKind::GameSeconds, seconds, {}, {}, {}};
}
detail::WaitAwaiter WaitRealSeconds(float seconds) {
    return {WaitKind::RealSeconds, seconds, {}, {}, {}};
}
detail::WaitAwaiter NextFrame() {
    return {WaitKind::Frame, 0, {}, {}, {}};
}
detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {WaitKind::Condition, 0, std::move(condition), {}, {}};
}
detail::WaitAwaiter WaitFor(std::shared_ptr<AsyncOperation> operation) {
    return {WaitKind::Operation, 0, {}, std::move(operation), {}};
}
detail::WaitAwaiter WaitRoutine(const RoutineHandle& other) {
    // A default RoutineHandle gives an empty weak pointer here, which the scheduler treats as a
    // routine that has ended.
    return {WaitKind::OtherRoutine, 0, {}, {}, other.Entry()};
}

} // namespace nw
