/*
 * Provides the tasks through which the behaviour tree acts on a customer and reads the state of
 * the visit. CustomerTaskTypes hands out a table from task names to classes, and the tree's data
 * picks tasks by those names. A task takes its fields when it is constructed and does its whole
 * work in one OnUpdate, so walking and waiting are left to other tasks. Results pass from one task
 * to the next through shared variables, such as the seat that FindSeat writes.
 */
#include "game/customers/customer_tasks.h"

#include "game/core/enum_names.h"
#include "game/customers/customer.h"
#include "game/customers/customers_manager.h"
#include "game/customers/tables.h"

namespace game {

// Pairs each phase with its spelling. A phase added to AIState needs a row here to have a name.
EnumNames<AIState> NamesOf(AIState) {
    using enum AIState;
    // Static, so the table outlives the call that returns it.
    static constexpr EnumName<AIState> Names[] = {
        {isStandingBy, "isStandingBy"},
        {isMovingToNewWaitingLinePosition, "isMovingToNewWaitingLinePosition"},
        {isWaitingInLine, "isWaitingInLine"},
        {isOrdering, "isOrdering"},
        {isSearchingForSeat, "isSearchingForSeat"},
        {isEating, "isEating"},
        {isLeaving, "isLeaving"}};
    return Names;
}

namespace {

using enum TaskStatus;

// Base of the tasks that need the customer itself. The tree must sit on the same object as the
// Customer, which is looked up once, on construction.
class CustomerTask : public Task {
public:
    explicit CustomerTask(const TaskSetup& setup) : customer(setup.Tree.Owner().Require<Customer>()) {}

protected:
    Customer& customer;
};

// Makes a task out of any Customer method that takes and returns nothing. The method is part of
// the type, so each one can be registered under a name of its own. The task succeeds whatever the
// method did.
template <void (Customer::*Operation)()>
class Call final : public CustomerTask {
public:
    using CustomerTask::CustomerTask;

    TaskStatus OnUpdate() override {
        (customer.*Operation)();
        return Success;
    }
};

/// Tells the tree which seat PickSeat will take and where to stand beside it, so that the customer can walk there.
class FindSeat final : public CustomerTask {
public:
    explicit FindSeat(const TaskSetup& setup)
        : CustomerTask(setup), seat(setup.Field<Ref<Object>>("seat")), approach(setup.Field<Ref<Object>>("approach")) {}

    // The first ChosenSeat call of a visit draws the seat and the later ones repeat it, so seat
    // and approach belong together. The customer must have a table.
    TaskStatus OnUpdate() override {
        *seat = customer.ChosenSeat().Owner();
        *approach = customer.ChosenSeat().Approach;
        return Success;
    }

private:
    SharedObject seat;
    SharedObject approach;
};

class PickSeat final : public CustomerTask {
public:
    using CustomerTask::CustomerTask;

    TaskStatus OnUpdate() override {
        const Seat& seat = customer.ChosenSeat();
        // Sets the customer exactly on the seat in one step; the walk ended at the approach beside
        // it.
        customer.Owner().CopyPose(seat.Owner());
        // Lets go of the hand before the tray is placed, or it would go on moving with the arm.
        // The changed parent also ends a handover that OnLateFrame may still be drawing.
        customer.CurrentFoodTrayInHand->SetParent(nullptr);
        customer.CurrentFoodTrayInHand->CopyPose(*seat.FoodTrayPlacement);
        return Success;
    }
};

/// PickSeat has put it there already.
class PutFoodTrayOnTable final : public CustomerTask {
public:
    using CustomerTask::CustomerTask;
    TaskStatus OnUpdate() override { return Success; }
};

class IsFrontOfWaitingLine final : public CustomerTask {
public:
    using CustomerTask::CustomerTask;
    // Asks whether the front customer is this very object.
    TaskStatus OnUpdate() override { return SuccessIf(CustomersManager::instance->GetFrontCustomer() == &customer); }
};

class GetClosestTrayDisposalStation final : public Task {
public:
    explicit GetClosestTrayDisposalStation(const TaskSetup& setup)
        : self(setup.Tree.Owner()),
          ListTrayDisposalStations(setup.Field<ObjectList>("ListTrayDisposalStations")),
          FoundDestination(setup.Field<Ref<Object>>("FoundDestination")) {}

    TaskStatus OnUpdate() override {
        const ObjectList& stations = *ListTrayDisposalStations;
        // Squared distances give the same order as true ones without a root: stations 3 and 4 away
        // compare as 9 and 16. Of two equally near, the earlier in the list is taken.
        const auto closest = std::ranges::min_element(
            stations, {}, [&](const auto& station) { return SquaredLength(station->Position() - self.Position()); });
        *FoundDestination = closest == stations.end() ? nullptr : *closest;
        return Success;
    }

private:
    const Object& self;
    Shared<ObjectList> ListTrayDisposalStations;
    SharedObject FoundDestination;
};

class SetSharedAIState final : public Task {
public:
    // The value comes with a reader that turns the data's text into a state. The variable has
    // none, as it is there to be written to.
    explicit SetSharedAIState(const TaskSetup& setup)
        : targetValue(setup.Field<AIState>("targetValue", ReadEnum<AIState>)),
          targetVariable(setup.Field<AIState>("targetVariable")) {}

    TaskStatus OnUpdate() override {
        *targetVariable = *targetValue;
        return Success;
    }

private:
    SharedAIState targetValue;
    SharedAIState targetVariable;
};

class CompareAIState final : public Task {
public:
    // EqualTo is read once from the data and stays fixed, while CurrentAIState is looked up anew
    // at every update.
    explicit CompareAIState(const TaskSetup& setup)
        : CurrentAIState(setup.Field<AIState>("CurrentAIState")), EqualTo(ReadEnum<AIState>(setup.Node["EqualTo"])) {}

    TaskStatus OnUpdate() override { return SuccessIf(*CurrentAIState == EqualTo); }

private:
    SharedAIState CurrentAIState;
    AIState EqualTo;
};

/// Turns an object, by default the tree's own, at once: to another, or to the point a metre in front of that.
class LookAtV2 final : public Task {
public:
    explicit LookAtV2(const TaskSetup& setup)
        : self(setup.Tree.Owner()),
          targetObject(setup.Field<Ref<Object>>("targetObject")),
          targetLookAt(setup.Field<Ref<Object>>("targetLookAt")),
          LookInFront(setup.Field<bool>("LookInFront", &Data::AsBool)) {}

    // Chosen at each start and not in the constructor, as the shared variable may hold another
    // object by the time the task runs again.
    void OnStart() override { turned = *targetObject ? *targetObject : self; }

    TaskStatus OnUpdate() override {
        if (!turned) {
            log::Warning("Transform is null");
            return Failure;
        }
        // Without a target nothing turns, yet the task succeeds, so a sequence goes on.
        if (const Object* target = *targetLookAt) {
            // With LookInFront, a target at (2, 0, 5) that faces (0, 0, 1) is looked at as (2, 0,
            // 6).
            turned->LookAt(target->Position() + (*LookInFront ? target->Forward() : Vec3()));
        }
        return Success;
    }

private:
    Ref<Object> self;
    SharedObject targetObject;
    SharedObject targetLookAt;
    Shared<bool> LookInFront;
    Ref<Object> turned;
};

// The strings are what the tree's data uses to ask for a task. Renaming one here means renaming it
// there too.
TaskTypes MakeTaskTypes() {
    TaskTypes types;
    types.Add<Call<&Customer::OrderFood>>("OrderFood");
    // The one Call whose name differs from that of its method.
    types.Add<Call<&Customer::PlayGreeting>>("SayGreetings");
    types.Add<Call<&Customer::AttachFoodTrayToHand>>("AttachFoodTrayToHand");
    types.Add<Call<&Customer::DetachFoodTrayFromHand>>("DetachFoodTrayFromHand");
    types.Add<Call<&Customer::StartEating>>("StartEating");
    types.Add<Call<&Customer::StopEating>>("StopEating");
    types.Add<Call<&Customer::Despawn>>("Despawn");
    types.Add<FindSeat>("FindSeat");
    types.Add<PickSeat>("PickSeat");
    types.Add<PutFoodTrayOnTable>("PutFoodTrayOnTable");
    types.Add<GetClosestTrayDisposalStation>("GetClosestTrayDisposalStation");
    types.Add<SetSharedAIState>("SetSharedAIState");
    types.Add<LookAtV2>("LookAtV2");
    types.Add<CompareAIState>("CompareAIState");
    types.Add<IsFrontOfWaitingLine>("IsFrontOfWaitingLine");
    return types;
}

}  // namespace

// Built on the first call and shared from then on, so the returned reference stays valid until the
// program ends.
const TaskTypes& CustomerTaskTypes() {
    static const TaskTypes types = MakeTaskTypes();
    return types;
}

}  // namespace game
