#include "platform/routine_scheduler.h"

#include "platform/async_operation.h"
#include "platform/component.h"
#include "platform/engine.h"

#include <algorithm>

namespace nw {
namespace {
// Frame sums of 1/60 drift; a wait that is due within this margin is due.
constexpr double kTimeSlack = 1e-6;
} // namespace

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (!e->finished && e->handle) {
            e->finished = true;
            e->handle.destroy();
            e->handle = {};
        }
}

std::shared_ptr<RoutineEntry> RoutineScheduler::Start(Routine::Handle handle, Component& owner) {
    auto entry = std::make_shared<RoutineEntry>();
    entry->handle = handle;
    entry->owner = &owner;
    handle.promise().entry = entry.get();
    entries_.push_back(entry);
    Resume(*entry);
    return entry;
}

void RoutineScheduler::Stop(RoutineEntry& e) {
    if (e.finished)
        return;
    e.finished = true;
    // A routine that stops itself is destroyed once it reaches its next wait.
    if (!e.running && e.handle) {
        e.handle.destroy();
        e.handle = {};
    }
}

void RoutineScheduler::Resume(RoutineEntry& e) {
    e.wait = WaitKind::None;
    e.condition = nullptr;
    e.operation.reset();
    e.running = true;
    e.handle.resume();
    e.running = false;
    if (e.handle.done() || e.finished) {
        e.finished = true;
        e.handle.destroy();
        e.handle = {};
    }
}

bool RoutineScheduler::Ready(const RoutineEntry& e, const TimeState& time) const {
    if (time.frameCount < e.readyFrame)
        return false;
    switch (e.wait) {
    case WaitKind::GameSeconds:
        return time.gameTime + kTimeSlack >= e.until;
    case WaitKind::RealSeconds:
        return time.realTime + kTimeSlack >= e.until;
    case WaitKind::Condition:
        return !e.condition || e.condition();
    case WaitKind::Operation:
        return !e.operation || e.operation->IsDone();
    case WaitKind::OtherRoutine: {
        auto other = e.other.lock();
        return !other || other->finished;
    }
    default:
        return true;
    }
}

void RoutineScheduler::ResumeReady() {
    const Engine::TimeState& time = Engine::Current().Time();
    const std::size_t count = entries_.size();
    bool anyFinished = false;
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& e = *entries_[i];
        if (e.finished || e.running) {
            anyFinished |= e.finished;
            continue;
        }
        if (!Ready(e, time))
            continue;
        // Hold the entry: the routine may stop others or itself while it runs.
        std::shared_ptr<RoutineEntry> held = entries_[i];
        Resume(*held);
        anyFinished |= held->finished;
    }
    if (anyFinished)
        std::erase_if(entries_, [](const auto& e) { return e->finished; });
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->finished; }));
}

void RoutineScheduler::Schedule(Component& owner, std::string name, float delaySeconds,
                                std::function<void()> call) {
    const Engine::TimeState& time = Engine::Current().Time();
    calls_.push_back({Ref<Component>(&owner), std::move(name), time.gameTime + delaySeconds, time.frameCount,
                      std::move(call)});
}

void RoutineScheduler::Cancel(const Component& owner, std::string_view name) {
    for (auto& c : calls_)
        if (c.owner.Get() == &owner && c.name == name)
            c.cancelled = true;
}

bool RoutineScheduler::IsScheduled(const Component& owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.owner.Get() == &owner && c.name == name;
    });
}

void RoutineScheduler::RunDueCalls() {
    const Engine::TimeState& time = Engine::Current().Time();
    const std::size_t count = calls_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (calls_[i].cancelled || time.frameCount <= calls_[i].frame ||
            time.gameTime + kTimeSlack < calls_[i].due)
            continue;
        calls_[i].cancelled = true;
        if (!calls_[i].owner)
            continue;
        auto call = std::move(calls_[i].call); // the call may schedule more, moving calls_
        call();
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled || !c.owner; });
}

} // namespace nw
