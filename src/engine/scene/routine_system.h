#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/system.h"

namespace engine {

/// A started routine, the routines it is waiting inside, and what the innermost waits for.
class RoutineTask final : public Tracked {
public:
    RoutineTask(Component& owner, Routine routine);

    bool IsRunning() const;
    void Stop() { stopped_ = true; }

    /// Runs on to the next wait, if the present one is over.
    void Poll();
    void Resume();

private:
    friend struct Routine::promise_type;

    void Enter(Routine routine);

    Ref<Component> owner_;
    unsigned epoch_;
    bool stopped_ = false;
    std::vector<Routine> stack_;
    long waitingSinceFrame_ = 0;
    double wakeAt_ = 0;
    double wakeAtReal_ = 0;
    std::function<bool()> condition_;
};

class RoutineSystem : public System<RoutineSystem> {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void Frame();

private:
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
};

}  // namespace engine
