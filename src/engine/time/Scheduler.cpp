/*
 * Keeps a list of entries and moves each running one on by a step whenever `Scheduler::Advance` is
 * called. Timed calls are small coroutines that wait on the frame clock, so they take the same
 * path as any other routine. The list owns the entries while a `Job` has a weak pointer, so
 * stopping sets a flag, and the next pass drops the entry.
 */
#include "engine/time/Scheduler.h"

#include "engine/core/Faults.h"
#include "engine/core/Game.h"
#include "engine/time/Clock.h"

namespace kavo {
namespace {

Routine CallOnce(double delay, std::function<void()> call) {
    co_await Seconds(delay);
    call();
}

// A `due` already past gives a negative wait, which still lasts until the next frame, so late
// calls are made up one a frame. With delay 1 and period 0.5, calls fall due 1, 1.5 and 2 seconds
// after the start.
Routine CallRepeatedly(double delay, double period, std::function<void()> call) {
    // Counted from the start, so that rounding to frames does not add up.
    for (double due = Clock::Time() + delay;; due += period) {
        co_await Seconds(due - Clock::Time());
        call();
    }
}

} // namespace

void Scheduler::Entry::Advance() {
    Guarded(owner.Object(), [this] {
        if (routine.Advance()) {
            // Set before `Rethrow`, so that a routine that ended by an exception is not advanced
            // again.
            over = true;
            routine.Rethrow();
        }
    });
}

Job Scheduler::Start(const QObject* owner, Routine routine) {
    const auto entry = std::make_shared<Entry>(Entry{.owner = owner, .routine = std::move(routine)});
    PerGame<Scheduler>()._entries.push_back(entry);
    entry->Advance();
    Job job;
    job._entry = entry;
    return job;
}

Job Scheduler::After(const QObject* owner, double delay, std::function<void()> call) {
    return Start(owner, CallOnce(delay, std::move(call)));
}

Job Scheduler::Every(const QObject* owner, double delay, double period, std::function<void()> call) {
    return Start(owner, CallRepeatedly(delay, period, std::move(call)));
}

QSet<const QObject*> Scheduler::WaitingOwners() {
    QSet<const QObject*> owners;
    for (const auto& entry : PerGame<Scheduler>()._entries) {
        if (entry->IsRunning() && entry->owner.Object()) {
            owners.insert(entry->owner.Object());
        }
    }
    return owners;
}

void Scheduler::Advance() {
    // By index: a routine may start others, which have already run to their first wait.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0, count = _entries.size(); i < count; ++i) {
        // The copied pointer holds the entry while a routine that starts another makes the vector
        // grow.
        if (const auto entry = _entries[i]; entry->IsRunning()) {
            entry->Advance();
        }
    }
    std::erase_if(_entries, [](const auto& entry) { return !entry->IsRunning(); });
}

void Job::Stop() {
    if (const auto entry = _entry.lock()) {
        entry->over = true;
    }
}

bool Job::IsRunning() const {
    const auto entry = _entry.lock();
    return entry && entry->IsRunning();
}

} // namespace kavo
