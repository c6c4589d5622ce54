#pragma once
// Keeps the started routines and the scheduled calls, and resumes or runs them once per frame.
#include "platform/ref.h"
#include "platform/routine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nw {

class Component;
struct TimeState;

class RoutineScheduler {
public:
    ~RoutineScheduler();
    // Runs the routine up to its first wait; the entry is finished at once when it never waits.
    std::shared_ptr<RoutineEntry> Start(Routine::Handle handle, Component& owner);
    void Stop(RoutineEntry& entry);
    // Records the wait a routine has just reached (called by its awaiter).
    void Suspend(RoutineEntry& entry, WaitKind kind, double seconds);
    // Resumes every routine whose wait is over (routines started meanwhile wait for the next frame).
    void ResumeReady();
    std::size_t RunningCount() const;

    void Schedule(Component& owner, std::string name, float delaySeconds, std::function<void()> call);
    void Cancel(const Component& owner, std::string_view name);
    bool IsScheduled(const Component& owner, std::string_view name) const;
    // Runs the scheduled calls that are due, in the order they were scheduled.
    void RunDueCalls();

private:
    static bool OtherWaitOver(const RoutineEntry& e, WaitKind kind);
    void Resume(RoutineEntry& e);
    void End(RoutineEntry& e);

    // One row per started routine, parallel to entries_: what the per-frame scan reads.
    struct WaitSlot {
        double until = 0;            // game or real time at which a timed wait ends
        std::int64_t readyFrame = 0; // never resumed before this frame
        WaitKind kind = WaitKind::None;
    };

    struct Call {
        Ref<Component> owner;
        std::string name;
        double due;
        std::int64_t frame;
        std::function<void()> call;
        bool cancelled = false;
    };
    std::vector<WaitSlot> slots_;
    std::vector<std::shared_ptr<RoutineEntry>> entries_;
    bool anyEnded_ = false;
    std::vector<Call> calls_;
};

} // namespace nw
