#include <glm/common.hpp>

#include "engine/ai/behavior_tree.h"
#include "engine/ai/path_agent.h"
#include "engine/animation/animator.h"
#include "engine/platform/log.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

using enum TaskStatus;

constexpr TaskStatus RunningUntil(bool isDone) { return isDone ? Success : Running; }

/// Runs its "children" in order for as long as they end with `GoOn`: a sequence for Success, a selector for Failure.
template <TaskStatus GoOn>
class Chain final : public Task {
public:
    explicit Chain(const TaskSetup& setup) : tree_(setup.Tree) {
        for (const Data& child : setup.Node["children"].Items()) children_.push_back(setup.Child(child));
    }

private:
    void OnStart() override { current_ = 0; }

    TaskStatus OnUpdate() override {
        for (; current_ < children_.size(); ++current_) {
            if (!tree_.IsRunning()) return Running;
            if (const TaskStatus status = children_[current_]->Tick(); status != GoOn) return status;
        }
        return GoOn;
    }

    void OnEnd() override {
        if (current_ < children_.size()) children_[current_]->Abort();
    }

    const BehaviorTree& tree_;
    std::vector<std::unique_ptr<Task>> children_;
    std::size_t current_ = 0;
};

/// Tries its "child" again every frame until that succeeds.
class UntilSuccess final : public Task {
public:
    explicit UntilSuccess(const TaskSetup& setup) : child_(setup.Child(setup.Node["child"])) {}

private:
    TaskStatus OnUpdate() override { return RunningUntil(child_->Tick() == Success); }
    void OnEnd() override { child_->Abort(); }

    std::unique_ptr<Task> child_;
};

/// Waits for an "event" and keeps its "argument". A "child" then runs, and starts over whenever the event comes again.
class WaitForEvent final : public Task {
public:
    explicit WaitForEvent(const TaskSetup& setup)
        : tree_(setup.Tree),
          event_(setup.Node["event"].AsString()),
          argument_(setup.Field<Ref<Object>>("argument")),
          child_(setup.Node.Has("child") ? setup.Child(setup.Node["child"]) : nullptr) {}

private:
    void OnStart() override { hasCome_ = false; }

    TaskStatus OnUpdate() override {
        if (const auto argument = tree_.TakeEvent(event_)) {
            OnEnd();
            *argument_ = *argument;
            hasCome_ = true;
        }
        return hasCome_ && child_ ? child_->Tick() : RunningUntil(hasCome_);
    }

    void OnEnd() override {
        if (child_) child_->Abort();
    }

    BehaviorTree& tree_;
    std::string event_;
    SharedObject argument_;
    std::unique_ptr<Task> child_;
    bool hasCome_ = false;
};

/// Raises the tree's OnEvent with "event".
class SendEvent final : public Task {
public:
    explicit SendEvent(const TaskSetup& setup) : tree_(setup.Tree), event_(setup.Node["event"].AsString()) {}

private:
    TaskStatus OnUpdate() override {
        tree_.OnEvent(event_);
        return Success;
    }

    BehaviorTree& tree_;
    std::string event_;
};

/// Lets "seconds" of game time pass.
class Wait final : public Task {
public:
    explicit Wait(const TaskSetup& setup) : seconds_(setup.Field<float>("seconds", &Data::AsFloat)) {}

private:
    void OnStart() override { end_ = time::Now() + *seconds_; }
    TaskStatus OnUpdate() override { return RunningUntil(time::Now() >= end_); }

    Shared<float> seconds_;
    double end_ = 0;
};

/// Succeeds when "target" holds an object.
class Exists final : public Task {
public:
    explicit Exists(const TaskSetup& setup) : target_(setup.Field<Ref<Object>>("target")) {}

private:
    TaskStatus OnUpdate() override { return SuccessIf(*target_); }

    SharedObject target_;
};

/// Sets the flag "parameter" of the animator on "target" to "value".
class SetAnimatorBool final : public Task {
public:
    explicit SetAnimatorBool(const TaskSetup& setup)
        : target_(setup.Field<Ref<Object>>("target")),
          parameter_(setup.Node["parameter"].AsString()),
          value_(setup.Node["value"].AsBool()) {}

private:
    TaskStatus OnUpdate() override {
        Animator* animator = *target_ ? (*target_)->Get<Animator>() : nullptr;
        if (animator) animator->SetBool(parameter_, value_);
        return SuccessIf(animator);
    }

    SharedObject target_;
    AnimatorParameter parameter_;
    bool value_;
};

/// Walks the agent to "target" at "speed", until it is "within" a distance (by default the agent's own).
/// With "teleport" set it is there at once. So it is, with an error, when no way leads there: the tree must go on.
class MoveTo final : public Task {
public:
    explicit MoveTo(const TaskSetup& setup)
        : agent_(setup.Tree.Owner().Require<PathAgent>()),
          target_(setup.Field<Ref<Object>>("target")),
          speed_(setup.Field<float>("speed", &Data::AsFloat)),
          teleport_(setup.Field<bool>("teleport", &Data::AsBool)),
          within_(setup.Node.FloatOr("within", 0)) {}

private:
    void OnStart() override {
        if (!*target_) return;
        const Vec3 destination = (*target_)->Position();
        agent_.Speed = *speed_;
        if (!*teleport_) {
            if (agent_.WalkTo(destination)) return;
            log::Error("No way leads {} to {}", agent_.Owner().Name, (*target_)->Path());
        }
        agent_.Owner().SetPosition(destination);
    }

    TaskStatus OnUpdate() override {
        if (!*target_) return Failure;
        return RunningUntil(agent_.DistanceLeft() <= (within_ > 0 ? within_ : agent_.ArrivalDistance));
    }

    void OnEnd() override { agent_.Stop(); }

    PathAgent& agent_;
    SharedObject target_;
    Shared<float> speed_;
    Shared<bool> teleport_;
    float within_;
};

/// Turns the agent on the spot to face "target", or with "alike" to face the same way as that does.
class TurnTo final : public Task {
public:
    explicit TurnTo(const TaskSetup& setup)
        : agent_(setup.Tree.Owner().Require<PathAgent>()),
          target_(setup.Field<Ref<Object>>("target")),
          isAlike_(setup.Node.BoolOr("alike", false)) {}

private:
    TaskStatus OnUpdate() override {
        if (!*target_) return Failure;
        const Vec3 direction = isAlike_ ? (*target_)->Forward() : (*target_)->Position() - agent_.Owner().Position();
        return RunningUntil(TurnTowards(agent_.Owner(), direction, agent_.TurnSpeed * time::Delta()));
    }

    PathAgent& agent_;
    SharedObject target_;
    bool isAlike_;
};

/// Eases the agent straight to "target" in "seconds", off the navigation mesh if need be: onto a seat and back.
class SlideTo final : public Task {
public:
    explicit SlideTo(const TaskSetup& setup)
        : agent_(setup.Tree.Owner().Require<PathAgent>()),
          target_(setup.Field<Ref<Object>>("target")),
          seconds_(setup.Node["seconds"].AsFloat()) {}

private:
    void OnStart() override {
        from_ = agent_.Owner().Position();
        start_ = time::Now();
    }

    TaskStatus OnUpdate() override {
        if (!*target_) return Failure;
        const float done = seconds_ > 0 ? Clamp01(float(time::Now() - start_) / seconds_) : 1;
        agent_.Owner().SetPosition(Lerp(from_, (*target_)->Position(), glm::smoothstep(0.0f, 1.0f, done)));
        return RunningUntil(done == 1);
    }

    PathAgent& agent_;
    SharedObject target_;
    float seconds_;
    Vec3 from_{};
    double start_ = 0;
};

}  // namespace

TaskTypes::TaskTypes() {
    Add<Chain<Success>>("Sequence");
    Add<Chain<Failure>>("Selector");
    Add<UntilSuccess>("UntilSuccess");
    Add<WaitForEvent>("WaitForEvent");
    Add<SendEvent>("SendEvent");
    Add<Wait>("Wait");
    Add<Exists>("Exists");
    Add<SetAnimatorBool>("SetAnimatorBool");
    Add<MoveTo>("MoveTo");
    Add<TurnTo>("TurnTo");
    Add<SlideTo>("SlideTo");
}

}  // namespace engine
