/// Coroutines that run on the main thread and resume at the start of a frame.
///
/// A coroutine outlives its call, so it takes its arguments by value and is never a lambda with captures.
/// GCC 12 miscompiles braced lists and lambdas inside a `co_await` expression, and a `co_await` inside
/// `?:`, `&&` or `||`: give such arguments and results a named local of their own.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace quorvane {

namespace detail {

/// Holds what a coroutine returned until its awaiter takes it.
template <class T>
class Returned {
public:
    void return_value(T value) { value_.emplace(std::move(value)); }
    T Take() { return std::move(*value_); }

private:
    std::optional<T> value_;
};

template <>
class Returned<void> {
public:
    void return_void() {}
    void Take() {}
};

}  // namespace detail

/// Work that ends in a `T` or an exception. It starts when it is awaited or launched, and runs once.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type : detail::Returned<T> {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle ended) noexcept { return ended.promise().caller; }
        };

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void unhandled_exception() { error = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Task() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
        handle_.promise().caller = caller;
        return handle_;
    }
    T await_resume() {
        if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
        return handle_.promise().Take();
    }

private:
    friend class TaskScheduler;

    explicit Task(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Runs a task up to its first wait, and on from there in later frames: `Launch(Submit())` in a click.
/// An exception that leaves it is logged; if the run ends first, it is destroyed without resuming.
void Launch(Task<> task);

/// Waits for the first later frame at whose start the condition holds.
class [[nodiscard]] Until {
public:
    /// The condition is asked once a frame and must not throw.
    explicit Until(std::function<bool()> condition) : condition_(std::move(condition)) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const noexcept {}

private:
    std::function<bool()> condition_;
};

/// Waits for the next frame.
Until NextFrame();

/// Waits for some seconds of game time.
Until Delay(float seconds);

/// A result that a callback gives once and a task waits for. Copies share it; the first answer counts.
template <class T>
class OneShot {
public:
    void Give(T value) const {
        if (!state_->Answered()) state_->value.emplace(std::move(value));
    }
    void Fail(std::exception_ptr error) const {
        if (!state_->Answered()) state_->error = std::move(error);
    }

    /// Ends with the answer, on a later frame even if it is there already.
    Task<T> Wait() const { return WaitFor(state_); }

private:
    struct State {
        bool Answered() const { return value || error; }

        std::optional<T> value;
        std::exception_ptr error;
    };

    static Task<T> WaitFor(std::shared_ptr<State> state) {
        Until answered([&state] { return state->Answered(); });
        co_await answered;
        if (state->error) std::rethrow_exception(state->error);
        co_return *state->value;
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace quorvane
