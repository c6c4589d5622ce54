/*
 * Runs coroutines and delayed calls frame by frame, and owns the coroutine frames handed to it.
 * Start adds an entry and a table row at the same index and runs the routine to its first wait,
 * where the awaiter calls Suspend to write the row; ResumeReady later scans the rows and resumes
 * what is due. Ended rows are only marked, then removed after that scan, so indices hold while
 * routines run. Delayed calls sit in a separate list that is also marked first and erased later.
 */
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
            // Marked first, so that a Stop on this entry from a destructor inside the frame
            // returns at once.
            e->finished = true;
            e->handle.destroy();
            e->handle = {};
        }
}

std::shared_ptr<RoutineEntry> RoutineScheduler::Start(Routine::Handle handle, Component& owner) {
    auto entry = std::make_shared<RoutineEntry>();
    entry->handle = handle;
    entry->owner = &owner;
    entry->slot = slots_.size();
    // Must be set before the first resume, because the awaiter finds its entry through the
    // promise.
    handle.promise().entry = entry.get();
    slots_.push_back({});
    entries_.push_back(entry);
    Resume(*entry);
    return entry;
}

void RoutineScheduler::End(RoutineEntry& e) {
    e.finished = true;
    slots_[e.slot].kind = WaitKind::Ended;
    anyEnded_ = true;
}

void RoutineScheduler::Stop(RoutineEntry& e) {
    if (e.finished)
        return;
    End(e);
    // A routine that stops itself is destroyed once it reaches its next wait.
    if (!e.running && e.handle) {
        e.handle.destroy();
        e.handle = {};
    }
}

void RoutineScheduler::Suspend(RoutineEntry& e, WaitKind kind, double seconds) {
    // A routine that stopped itself can still reach a wait; writing the row would turn Ended back
    // into a live wait.
    if (e.finished)
        return;
    const TimeState& time = Engine::Current().Time();
    WaitSlot& slot = slots_[e.slot];
    slot.kind = kind;
    // Reached in frame 100 at game time 12.0, a 0.5 second wait gets readyFrame 101 and until
    // 12.5; untimed kinds ignore until.
    slot.readyFrame = time.frameCount + 1;
    slot.until = kind == WaitKind::RealSeconds ? time.realTime + seconds : time.gameTime + seconds;
}

void RoutineScheduler::Resume(RoutineEntry& e) {
    slots_[e.slot].kind = WaitKind::None;
    // The wait just ended; the routine's next wait fills these in again.
    e.condition = nullptr;
    e.operation.reset();
    e.other.reset();
    // While this is set, Stop only marks the entry, since destroying a coroutine that is executing
    // is undefined.
    e.running = true;
    e.handle.resume();
    e.running = false;
    if (e.handle.done() || e.finished) {
        End(e);
        e.handle.destroy();
        e.handle = {};
    }
}

bool RoutineScheduler::OtherWaitOver(const RoutineEntry& e, WaitKind kind) {
    switch (kind) {
    case WaitKind::Condition:
        return !e.condition || e.condition();
    case WaitKind::Operation:
        return !e.operation || e.operation->IsDone();
    case WaitKind::OtherRoutine: {
        auto other = e.other.lock();
        // An empty or expired pointer counts as ended, as entries leave the table only after
        // ending.
        return !other || other->finished;
    }
    default:
        return true;
    }
}

void RoutineScheduler::ResumeReady() {
    const TimeState& time = Engine::Current().Time();
    const std::size_t count = slots_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Index every time: routines started meanwhile may grow the table.
        const WaitSlot slot = slots_[i];
        if (slot.kind == WaitKind::Ended || slot.kind == WaitKind::None || time.frameCount < slot.readyFrame)
            continue;
        if (slot.kind == WaitKind::GameSeconds && time.gameTime + kTimeSlack < slot.until)
            continue;
        if (slot.kind == WaitKind::RealSeconds && time.realTime + kTimeSlack < slot.until)
            continue;
        RoutineEntry& e = *entries_[i];
        if (e.running || !OtherWaitOver(e, slot.kind))
            continue;
        // Hold the entry: the routine may stop others or itself while it runs.
        std::shared_ptr<RoutineEntry> held = entries_[i];
        Resume(*held);
    }
    if (!anyEnded_)
        return;
    anyEnded_ = false;
    // Live rows move down in order: with Frame, Ended, Condition, the third row goes to index 1
    // and its entry's slot changes from 2 to 1 with it.
    std::size_t out = 0;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].kind == WaitKind::Ended)
            continue;
        slots_[out] = slots_[i];
        entries_[out] = std::move(entries_[i]);
        entries_[out]->slot = out;
        ++out;
    }
    slots_.resize(out);
    entries_.resize(out);
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(
        slots_.begin(), slots_.end(), [](const WaitSlot& s) { return s.kind != WaitKind::Ended; }));
}

void RoutineScheduler::Schedule(Component& owner, std::string name, float delaySeconds,
                                std::function<void()> call) {
    const Engine::TimeState& time = Engine::Current().Time();
    calls_.push_back({Ref<Component>(&owner), std::move(name), time.gameTime + delaySeconds, time.frameCount,
                      std::move(call)});
}

void RoutineScheduler::Cancel(const Component& owner, std::string_view name) {
    // Only marks, because a call run by RunDueCalls may get here while that loop is indexing the
    // list.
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
        // The frame test keeps a call with delay 0 from running in the frame that scheduled it.
        if (calls_[i].cancelled || time.frameCount <= calls_[i].frame ||
            time.gameTime + kTimeSlack < calls_[i].due)
            continue;
        // Marked before it runs, so IsScheduled no longer counts this entry while its own call is
        // executing.
        calls_[i].cancelled = true;
        if (!calls_[i].owner)
            continue;
        auto call = std::move(calls_[i].call); // the call may schedule more, moving calls_
        call();
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled || !c.owner; });
}

} // namespace nw
