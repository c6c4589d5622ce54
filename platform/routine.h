#pragma once
// Routines: C++20 coroutines that run across frames. A routine is started by a component, runs
// at once up to its first wait, and is resumed by the engine between frames (after the frame
// calls) when its wait is over. It is never resumed after its owner is disabled in the hierarchy
// or destroyed; its frame is destroyed instead.
//
//   nw::Routine Blink(Light& light) {
//       while (true) {
//           light.Toggle();
//           co_await nw::WaitSeconds(0.5f);
//       }
//   }
//   StartRoutine(Blink(light));
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace nw {

class Component;
class AsyncOperation;
struct RoutineEntry;

class Routine {
public:
    struct promise_type {
        RoutineEntry* entry = nullptr;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// What the scheduler keeps for one started routine. The timing of its current wait lives in the
// scheduler's compact wait table (slot), so the per-frame scan touches no entry that is not due.
enum class WaitKind : std::uint8_t {
    None,
    Frame,
    GameSeconds,
    RealSeconds,
    Condition,
    Operation,
    OtherRoutine,
    Ended
};

struct RoutineEntry {
    Routine::Handle handle;
    Component* owner = nullptr;
    std::function<bool()> condition;
    std::shared_ptr<AsyncOperation> operation;
    std::weak_ptr<RoutineEntry> other;
    std::size_t slot = 0;
    bool running = false;
    bool finished = false; // ended normally or stopped
};

// A started routine, as returned by StartRoutine. Empty once the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineEntry> entry) : entry_(std::move(entry)) {}
    bool Running() const {
        auto e = entry_.lock();
        return e && !e->finished;
    }
    const std::weak_ptr<RoutineEntry>& Entry() const { return entry_; }

private:
    std::weak_ptr<RoutineEntry> entry_;
};

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> condition;
    std::shared_ptr<AsyncOperation> operation;
    std::weak_ptr<RoutineEntry> other;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
} // namespace detail

// Waits `seconds` of game time (stands still while the time scale is 0); 0 resumes on the next frame.
detail::WaitAwaiter WaitSeconds(float seconds);
// Waits `seconds` of real time, whatever the time scale.
detail::WaitAwaiter WaitRealSeconds(float seconds);
// Resumes on the next frame.
detail::WaitAwaiter NextFrame();
// Resumes on the first frame on which `condition` holds (checked once per frame, from the next).
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
// Resumes once the operation (a scene load, a request) is done.
detail::WaitAwaiter WaitFor(std::shared_ptr<AsyncOperation> operation);
// Resumes once the other routine has ended (at once if it already has, on the next frame).
detail::WaitAwaiter WaitRoutine(const RoutineHandle& other);

} // namespace nw
