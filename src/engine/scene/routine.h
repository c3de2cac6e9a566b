#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/scene/ref.h"

namespace engine {

class RoutineTask;

/// Waits for the next frame, also while the time scale is 0.
struct NextFrame {};

/// Waits for seconds of game time.
struct Seconds {
    float Duration;
};

/// Waits for seconds of real time, whatever the time scale.
struct RealSeconds {
    float Duration;
};

/// Waits until the condition holds. It is tested at once and then once a frame.
struct Until {
    explicit Until(std::function<bool()> condition) : Condition(std::move(condition)) {}
    std::function<bool()> Condition;
};

/// A started routine. True while it runs; awaiting it waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineTask& task);
    explicit operator bool() const;
    void Stop();

private:
    Ref<RoutineTask> task_;
};

/// A timed sequence. It does nothing until given to Component::Start or awaited by another routine.
/// Take arguments by value (Ref<T>, not T&), and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Suspension {
        bool IsOver = false;
        bool await_ready() const noexcept { return IsOver; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineTask* Task = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        Suspension initial_suspend() noexcept { return {}; }
        Suspension final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        Suspension await_transform(NextFrame);
        Suspension await_transform(Seconds wait);
        Suspension await_transform(RealSeconds wait);
        Suspension await_transform(const Until& wait);
        Suspension await_transform(RoutineHandle other);
        Suspension await_transform(Routine&& nested);
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class RoutineTask;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

}  // namespace engine
