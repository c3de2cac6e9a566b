/*
 * Builds a tree of tasks from parsed data and ticks its root from OnThink until the root stops
 * returning Running. Load declares the variables before it makes the root, because tasks look them
 * up while being constructed. Events wait in a map until a task takes them; disabling the tree
 * drops them and aborts the root.
 */
#include "engine/ai/behavior_tree.h"

#include <fmt/core.h>

#include "engine/storage/assets.h"

namespace engine {

TaskStatus Task::Tick() {
    // The flag is set before OnStart and cleared before OnEnd, so one start is paired with one end
    // and a second Abort does nothing.
    if (!std::exchange(isRunning_, true)) OnStart();
    const TaskStatus status = OnUpdate();
    if (status != TaskStatus::Running) Abort();
    return status;
}

void Task::Abort() {
    if (std::exchange(isRunning_, false)) OnEnd();
}

std::unique_ptr<Task> TaskTypes::Make(BehaviorTree& tree, const Data& node) const {
    const auto maker = makers_.find(node["task"].AsString());
    if (maker == makers_.end()) node["task"].Fail("is not a task type");
    return maker->second({tree, node, *this});
}

void BehaviorTree::Load(const Data& file, const TaskTypes& types) {
    file_ = file;
    for (const Data& name : file["variables"].Items()) variables_[name.AsString()];
    root_ = types.Make(*this, file["root"]);
}

std::any& BehaviorTree::FindVariable(std::string_view name) {
    const auto found = variables_.find(name);
    if (found == variables_.end()) FailOnVariable(name, "is not declared");
    return found->second;
}

void BehaviorTree::FailOnVariable(std::string_view name, std::string_view problem) const {
    const std::string text = fmt::format("the variable {} {}", name, problem);
    if (file_) file_->Fail(text);
    throw LoadError(Owner().Path() + ": " + text);
}

void BehaviorTree::SendEvent(std::string name, Object* argument) { events_[std::move(name)] = argument; }

std::optional<Ref<Object>> BehaviorTree::TakeEvent(std::string_view name) {
    const auto found = events_.find(name);
    if (found == events_.end()) return std::nullopt;
    return events_.extract(found).mapped();
}

void BehaviorTree::OnEnable() { hasEnded_ = false; }

void BehaviorTree::OnDisable() {
    events_.clear();
    // A task may disable the tree from inside its own tick. Aborting here would then end tasks
    // that are still executing, so OnThink does it once Tick has returned.
    if (root_ && !isTicking_) root_->Abort();
}

void BehaviorTree::OnThink() {
    if (!root_ || hasEnded_) return;
    isTicking_ = true;
    hasEnded_ = root_->Tick() != TaskStatus::Running;
    isTicking_ = false;
    if (!IsRunning()) root_->Abort();
}

}  // namespace engine
