/*
 * Runs coroutines as timed sequences. Start wraps a routine in a task and runs it to its first
 * wait; each await_transform notes in the task what is waited for, and Frame polls the tasks and
 * resumes those whose wait is over. A routine awaited by another goes on top of the task's stack,
 * and only the top one is resumed.
 */
#include "engine/scene/object.h"
#include "engine/scene/routine_system.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// Sixty frames of a sixtieth of a second make a second, whichever way the sum rounds.
constexpr double Leeway = 1e-5;

Routine CallAfter(float seconds, std::function<void()> call) {
    co_await Seconds{seconds};
    call();
}

}  // namespace

RoutineHandle::RoutineHandle(RoutineTask& task) : task_(task) {}

RoutineHandle::operator bool() const { return task_ && task_->IsRunning(); }

void RoutineHandle::Stop() {
    if (task_) task_->Stop();
}

Routine::Suspension Routine::promise_type::await_transform(NextFrame) { return {}; }

Routine::Suspension Routine::promise_type::await_transform(Seconds wait) {
    Task->wakeAt_ = time::Now() + wait.Duration - Leeway;
    return {};
}

Routine::Suspension Routine::promise_type::await_transform(RealSeconds wait) {
    Task->wakeAtReal_ = time::RealNow() + wait.Duration - Leeway;
    return {};
}

Routine::Suspension Routine::promise_type::await_transform(const Until& wait) {
    // A condition that already holds does not suspend the routine, so no frame is lost.
    if (wait.Condition()) return {.IsOver = true};
    Task->condition_ = wait.Condition;
    return {};
}

Routine::Suspension Routine::promise_type::await_transform(RoutineHandle other) {
    // An empty handle reads as false, so awaiting it is over at once.
    return await_transform(Until([other] { return !other; }));
}

Routine::Suspension Routine::promise_type::await_transform(Routine&& nested) {
    Task->Enter(std::move(nested));
    return {};
}

RoutineTask::RoutineTask(Component& owner, Routine routine) : owner_(owner), epoch_(owner.routineEpoch_) {
    Enter(std::move(routine));
}

bool RoutineTask::IsRunning() const {
    // A task also ends when its owner is destroyed or the owner's epoch has moved on since the
    // start.
    return !stopped_ && !stack_.empty() && owner_ && owner_->routineEpoch_ == epoch_;
}

void RoutineTask::Enter(Routine routine) {
    routine.handle_.promise().Task = this;
    stack_.push_back(std::move(routine));
}

void RoutineTask::Poll() {
    // The frame check is all that makes NextFrame wait. Wake times already past do no harm and are
    // never reset.
    if (waitingSinceFrame_ == time::Frame() || time::Now() < wakeAt_ || time::RealNow() < wakeAtReal_) return;
    if (!IsRunning() || (condition_ && !condition_())) return;
    condition_ = nullptr;
    Resume();
}

void RoutineTask::Resume() {
    waitingSinceFrame_ = time::Frame();
    while (IsRunning()) {
        // Copied, because resuming may push a nested routine and move the stack's elements.
        const Routine::Handle innermost = stack_.back().handle_;
        innermost.resume();
        if (innermost.done()) {
            stack_.pop_back();
        } else if (stack_.back().handle_ == innermost) {
            // The same routine is still on top, so it waits. A different top is a nested routine
            // just entered, which the loop runs in this frame.
            return;
        }
    }
}

RoutineHandle RoutineSystem::Start(Component& owner, Routine routine) {
    if (!owner.IsAlive() || !owner.Owner().IsActive()) return {};
    RoutineTask& task = *tasks_.emplace_back(std::make_unique<RoutineTask>(owner, std::move(routine)));
    task.Resume();
    return RoutineHandle(task);
}

void RoutineSystem::Frame() {
    // By index, because a routine may start others. Those have already run this frame, so their
    // Poll returns at once.
    for (std::size_t i = 0; i < tasks_.size(); ++i) tasks_[i]->Poll();
    std::erase_if(tasks_, [](const auto& task) { return !task->IsRunning(); });
}

RoutineHandle Component::Start(Routine routine) { return RoutineSystem::Get().Start(*this, std::move(routine)); }

RoutineHandle Component::After(float gameSeconds, std::function<void()> call) {
    return Start(CallAfter(gameSeconds, std::move(call)));
}

}  // namespace engine
