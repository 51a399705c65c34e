#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace zorbel {

struct RoutineTask;

/// What a routine waits for. Made by the functions below and used with `co_await`.
struct Wait {
    enum class Kind { Frame, FixedStep, EndOfFrame, ScaledTime, RealTime, Condition };

    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition = {};

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(std::coroutine_handle<>);
    void await_resume() const {}
};

Wait NextFrame();
Wait NextFixedStep();
Wait EndOfFrame();
/// Game time, which stands still at time scale 0. Waits at least until the next frame.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
/// Tested at once, then in every frame.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

/// A started routine. Empty by default; true while the routine runs. Can be awaited.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}

    /// Harmless when the routine has ended. A routine that stops itself runs on to its next `co_await`.
    void Stop() const;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    Wait operator co_await() const;

private:
    std::weak_ptr<RoutineTask> task;
};

/// A sequence spread over frames. It does nothing until it is given to `Component::StartRoutine` or awaited by
/// another routine. It outlives the call that made it, so it takes its arguments by value and is never a lambda
/// with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::exception_ptr failure;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>);
    void await_resume() const;

private:
    friend struct RoutineTask;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

} // namespace zorbel
