#pragma once

#include "engine/core/CallbackOwner.h"
#include "engine/core/Faults.h"
#include "engine/time/Routine.h"

#include <memory>
#include <optional>
#include <vector>

namespace kavo {

template <class T>
class Promise;

/// A result that arrives later. A routine awaits it; other code asks to be called back. A failure is part of `T`.
template <class T>
class Task {
public:
    static Task Ready(T value) {
        Promise<T> promise;
        promise.Resolve(std::move(value));
        return promise.GetTask();
    }

    bool IsReady() const { return _state->value.has_value(); }
    /// Throws unless the task is ready.
    const T& Result() const { return _state->value.value(); } // NOLINT(bugprone-unchecked-optional-access)

    /// Calls back with the result, at once if it is there, unless `owner` has been destroyed by then.
    void Then(const QObject* owner, std::function<void(const T&)> callback) const {
        _state->waiting.push_back({owner, std::move(callback)});
        if (IsReady()) {
            _state->Notify();
        }
    }

    /// The task of what `convert` makes of this one's result.
    template <class Convert>
    auto Map(Convert convert) const {
        Promise<std::invoke_result_t<Convert, const T&>> promise;
        Then(nullptr, [promise, convert](const T& value) { promise.Resolve(convert(value)); });
        return promise.GetTask();
    }

    bool await_ready() const { return IsReady(); }
    void await_suspend(Routine::Handle routine) const {
        routine.promise().isDue = [task = *this] { return task.IsReady(); };
    }
    T await_resume() const { return Result(); }

private:
    friend class Promise<T>;

    struct State {
        std::optional<T> value;
        std::vector<std::pair<CallbackOwner, std::function<void(const T&)>>> waiting;

        void Notify() {
            for (const auto& waiter : std::exchange(waiting, {})) {
                if (waiter.first.IsAlive()) {
                    Guarded(waiter.first.Object(), [&] { waiter.second(*value); });
                }
            }
        }
    };

    Task() = default;

    std::shared_ptr<State> _state = std::make_shared<State>();
};

/// The producer's end of a `Task`. Copies share the one result, and the first `Resolve` holds.
template <class T>
class Promise {
public:
    Task<T> GetTask() const { return _task; }

    void Resolve(T value) const {
        if (const auto state = _task._state; !state->value) {
            state->value = std::move(value);
            state->Notify();
        }
    }

private:
    Task<T> _task;
};

} // namespace kavo
