#pragma once

#include <any>
#include <map>
#include <optional>

#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "engine/storage/data.h"

namespace engine {

class BehaviorTree;
class TaskSetup;

enum class TaskStatus { Running, Success, Failure };

constexpr TaskStatus SuccessIf(bool holds) { return holds ? TaskStatus::Success : TaskStatus::Failure; }

/// A value that tasks and the game hold together. Copies share it; converting a value makes a new one.
template <class T>
class Shared {
public:
    Shared(T value = {}) : value_(std::make_shared<T>(std::move(value))) {}
    T& operator*() const { return *value_; }

private:
    std::shared_ptr<T> value_;
};

using ObjectList = std::vector<Ref<Object>>;
using SharedObject = Shared<Ref<Object>>;

/// A node of a tree. A task type has a constructor that takes a TaskSetup.
class Task {
public:
    virtual ~Task() = default;

    TaskStatus Tick();
    /// Ends it if it is running; the next tick starts it afresh.
    void Abort();

protected:
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() = 0;
    /// After finishing or being aborted.
    virtual void OnEnd() {}

private:
    bool isRunning_ = false;
};

/// The task types that a tree's file may name.
class TaskTypes {
public:
    /// Begins with the engine's own: see tree_tasks.cpp.
    TaskTypes();

    template <class T>
    void Add(std::string name) {
        makers_[std::move(name)] = [](const TaskSetup& setup) { return std::make_unique<T>(setup); };
    }

    std::unique_ptr<Task> Make(BehaviorTree& tree, const Data& node) const;

private:
    std::map<std::string, std::function<std::unique_ptr<Task>(const TaskSetup&)>> makers_;
};

/// Runs a tree of tasks once through, a tick a frame. Enabling it starts it from its first task.
/// Its file is {"variables": [names], "root": node}, and a node is {"task": type, ...fields}.
class BehaviorTree final : public Component {
public:
    /// Raised with the name of each event that the tree sends.
    Event<std::string_view> OnEvent;

    /// Tasks look up the components they work with here, so add those first. Throws LoadError.
    void Load(const Data& file, const TaskTypes& types);

    /// A variable has the type it is first asked for. Throws LoadError for another type, or an undeclared name.
    template <class T>
    Shared<T> Variable(std::string_view name) {
        std::any& variable = FindVariable(name);
        if (!variable.has_value()) variable = Shared<T>();
        if (const auto* shared = std::any_cast<Shared<T>>(&variable)) return *shared;
        FailOnVariable(name, "is used as two different types");
    }

    template <class T>
    void SetVariable(std::string_view name, T value) {
        *Variable<T>(name) = std::move(value);
    }

    /// The event waits until a task takes it, replacing an earlier one of that name.
    void SendEvent(std::string name, Object* argument = nullptr);
    /// The argument of the waiting event of that name, if there is one.
    std::optional<Ref<Object>> TakeEvent(std::string_view name);

    void OnEnable() override;
    void OnDisable() override;
    void OnThink() override;

private:
    std::any& FindVariable(std::string_view name);
    [[noreturn]] void FailOnVariable(std::string_view name, std::string_view problem) const;

    std::optional<Data> file_;
    std::map<std::string, std::any, std::less<>> variables_;
    std::map<std::string, Ref<Object>, std::less<>> events_;
    std::unique_ptr<Task> root_;
    bool isTicking_ = false;
    bool hasEnded_ = false;
};

/// What a task is made from.
class TaskSetup {
public:
    BehaviorTree& Tree;
    const Data& Node;
    const TaskTypes& Types;

    /// The field as a variable, written "$Name", or as a constant that `read` makes of it. T{} when absent.
    template <class T>
    Shared<T> Field(std::string_view key, std::type_identity_t<std::function<T(const Data&)>> read = nullptr) const {
        if (!Node.Has(key)) return {};
        const Data field = Node[key];
        if (field.IsString() && field.AsString().starts_with('$')) return Tree.Variable<T>(field.AsString().substr(1));
        if (!read) field.Fail("must name a variable");
        return read(field);
    }

    std::unique_ptr<Task> Child(const Data& node) const { return Types.Make(Tree, node); }
};

}  // namespace engine
