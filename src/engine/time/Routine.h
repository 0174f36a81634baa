#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace kavo {

/// A coroutine that is spread over frames. It can await `Seconds`, `NextFrame`, `Until`, a `Task` or another routine.
/// It does nothing until it is started, and outlives its caller: take parameters by value, and do not use a lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        /// Asked once a frame: may the routine go on?
        std::function<bool()> isDue;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs on to the next wait if the present one is over. Returns whether the routine has ended.
    bool Advance();
    /// Throws what the routine let escape, if anything.
    void Rethrow() const;

    bool await_ready() { return Advance(); }
    void await_suspend(Handle outer);
    void await_resume() const { Rethrow(); }

private:
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// Waits for the first later frame in which the condition holds.
class [[nodiscard]] Until {
public:
    explicit Until(std::function<bool()> condition) : _condition(std::move(condition)) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) { routine.promise().isDue = std::move(_condition); }
    void await_resume() const {}

private:
    std::function<bool()> _condition;
};

/// Waits that much frame time, and at least until the next frame.
Until Seconds(double seconds);
Until NextFrame();

} // namespace kavo
