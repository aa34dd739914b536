#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Engine {

namespace Detail {

struct RoutineTask;

/// What a suspended routine is waiting for.
struct Pause {
    enum class Kind { Frame, Seconds, RealSeconds, EndOfFrame, Condition };

    Kind kind = Kind::Frame;
    float seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(std::coroutine_handle<> coroutine);
    void await_resume() const {}
};

}  // namespace Detail

/// Work spread over frames, as a coroutine. `Behaviour::StartRoutine` runs it; `co_await` on another `Routine` runs
/// that one as a part of this one. Take parameters by value, and never make a routine of a lambda that captures: the
/// coroutine outlives both the arguments and the lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        /// Hands control back to the routine that awaits this one, if there is one.
        struct Return : std::suspend_always {
            std::coroutine_handle<> await_suspend(Coroutine self) const noexcept { return self.promise().caller; }
        };

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Return final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

    bool await_ready() const { return !coroutine; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        coroutine.promise().caller = caller;
        return coroutine;
    }
    void await_resume() const {
        if (coroutine && coroutine.promise().error) std::rethrow_exception(coroutine.promise().error);
    }

private:
    friend struct Detail::RoutineTask;

    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

/// Names a started routine or a delayed call. `co_await` on it waits until that has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Detail::RoutineTask> task) : task(std::move(task)) {}

    bool IsRunning() const;

    /// Harmless when it has ended. A routine that stops itself runs on to its next wait.
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(std::coroutine_handle<> coroutine) const;
    void await_resume() const {}

private:
    std::weak_ptr<Detail::RoutineTask> task;
};

inline Detail::Pause NextFrame() {
    return {};
}

/// Waits `seconds` of scaled time, and at least until the next frame.
inline Detail::Pause Wait(float seconds) {
    return {Detail::Pause::Kind::Seconds, seconds};
}
inline Detail::Pause WaitRealtime(float seconds) {
    return {Detail::Pause::Kind::RealSeconds, seconds};
}

/// Resumes after this frame has been drawn.
inline Detail::Pause EndOfFrame() {
    return {Detail::Pause::Kind::EndOfFrame};
}

/// Tests `condition` now and then once a frame. Give it a lambda that captures only pointers, references or numbers.
template <class Condition>
Detail::Pause WaitUntil(Condition condition) {
    return {Detail::Pause::Kind::Condition, 0, std::move(condition)};
}

/// A coroutine that is stepped by hand and gives a value at each `co_yield`.
template <class T>
class [[nodiscard]] Generator {
public:
    struct promise_type {
        std::optional<T> value;

        Generator get_return_object() { return Generator(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        std::suspend_always yield_value(T yielded) {
            value = std::move(yielded);
            return {};
        }
        void return_void() const {}
        void unhandled_exception() const { throw; }
    };

    Generator() = default;
    Generator(Generator&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Generator& operator=(Generator&& other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Generator() {
        if (coroutine) coroutine.destroy();
    }

    /// Runs to the next `co_yield`. False when the coroutine has ended instead.
    bool Step() {
        if (!coroutine || coroutine.done()) return false;
        coroutine.resume();
        return !coroutine.done();
    }

    /// The value last yielded.
    const T& Current() const { return coroutine.promise().value.value(); }

private:
    explicit Generator(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

}  // namespace Engine
