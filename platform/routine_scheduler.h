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
    // Resumes every routine whose wait is over (routines started meanwhile wait for the next frame).
    void ResumeReady();
    std::size_t RunningCount() const;

    void Schedule(Component& owner, std::string name, float delaySeconds, std::function<void()> call);
    void Cancel(const Component& owner, std::string_view name);
    bool IsScheduled(const Component& owner, std::string_view name) const;
    // Runs the scheduled calls that are due, in the order they were scheduled.
    void RunDueCalls();

private:
    bool Ready(const RoutineEntry& e, const TimeState& time) const;
    void Resume(RoutineEntry& e);

    struct Call {
        Ref<Component> owner;
        std::string name;
        double due;
        std::int64_t frame;
        std::function<void()> call;
        bool cancelled = false;
    };
    std::vector<std::shared_ptr<RoutineEntry>> entries_;
    std::vector<Call> calls_;
};

} // namespace nw
