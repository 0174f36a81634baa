#pragma once

#include "engine/core/CallbackOwner.h"
#include "engine/time/Routine.h"

#include <QSet>

#include <memory>
#include <vector>

namespace kavo {

class Job;

/// Runs routines and timed calls on the frame clock, each until it ends, is stopped or its owner is destroyed.
class Scheduler {
public:
    /// Runs the routine up to its first wait at once. A null owner stands for the whole run.
    static Job Start(const QObject* owner, Routine routine);
    static Job After(const QObject* owner, double delay, std::function<void()> call);
    static Job Every(const QObject* owner, double delay, double period, std::function<void()> call);

    /// The objects on whose behalf a routine or timed call is still running; those of the whole run count for none.
    static QSet<const QObject*> WaitingOwners();

    void Advance();
    void Clear() { _entries.clear(); }

private:
    friend class Job;

    struct Entry {
        CallbackOwner owner;
        Routine routine;
        bool over = false;

        bool IsRunning() const { return !over && owner.IsAlive(); }
        void Advance();
    };

    std::vector<std::shared_ptr<Entry>> _entries;
};

/// A handle by which a routine or timed call is stopped. Dropping the handle leaves it running.
class Job {
public:
    Job() = default;

    /// A routine that stops itself runs on to its next wait.
    void Stop();
    bool IsRunning() const;

private:
    friend class Scheduler;

    std::weak_ptr<Scheduler::Entry> _entry;
};

} // namespace kavo
