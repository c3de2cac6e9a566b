/*
 * Brings the day's customers in one by one and moves them through the line, measuring progress by
 * the order manager's counts. StartCustomerSpawningForTheDay settles the roster order and the
 * starting index, brings the first customer at once and leaves the rest to the SpawnInTurn
 * routine. The way home opens once spawning has ended and the list of spawned customers is empty,
 * whichever comes last. Saved data has to be loaded before the day starts, or a resumed day would
 * lose its seed.
 */
#include "game/customers/customers_manager.h"

#include "game/core/debug_manager.h"
#include "game/core/game_manager.h"
#include "game/core/global_variables.h"
#include "game/core/saves.h"
#include "game/customers/customer.h"
#include "game/management/cleaning_manager.h"
#include "game/orders/orders_manager.h"

namespace game {
namespace {

constexpr const char* IndexKey = "CurrentIndexCustomer";
constexpr const char* SeedKey = "CurrentSeed_ListCustomersOrder";
constexpr const char* GoHomeKey = "CanTriggerGoHome";
constexpr int SeedCount = 999;

int OrdersToday() { return OrdersManager::instance->GetCurrentList_CustomerOrderForTheDay_Count(); }
int OrdersCompleted() { return OrdersManager::instance->CurrentIndexOrders; }

}  // namespace

void CustomersManager::OnStart() {
    for (const auto& child : CustomerPoolParentAll->Children()) {
        List_AllAvailableCustomers_Original.push_back(child->Require<Customer>());
    }
    List_AllAvailableCustomers = List_AllAvailableCustomers_Original;
}

void CustomersManager::LoadCustomersData() {
    CurrentIndexCustomer = IndexCustomerToSave = Saves().Load(IndexKey, 0);
    CurrentSeed_ListCustomers = Saves().LoadInRange(SeedKey, 0, 0, SeedCount - 1);
    CanTriggerGoHome = Saves().Load(GoHomeKey, false);
}

void CustomersManager::SaveCustomersData() {
    Saves().Save(IndexKey, IndexCustomerToSave);
    Saves().Save(SeedKey, CurrentSeed_ListCustomers);
    Saves().Save(GoHomeKey, CanTriggerGoHome);
}

void CustomersManager::ResetCustomersData() {
    Saves().Save(IndexKey, 0);
    Saves().Save(SeedKey, 0);
    Saves().Save(GoHomeKey, false);
}

void CustomersManager::ResetCustomersData_ForRestartDay() {
    Saves().Save(IndexKey, 0);
    // No save may have been made since the seed was drawn.
    Saves().Save(SeedKey, CurrentSeed_ListCustomers);
    Saves().Save(GoHomeKey, false);
}

void CustomersManager::StartCustomerSpawningForTheDay() {
    const int day = GlobalVariablesManager::CurrentDayNumber;
    // A seed that was loaded is kept, and the shuffle starts from the untouched roster, so a
    // resumed day repeats its order. Day 1 takes the roster as it stands.
    if (day > 1) {
        if (CurrentSeed_ListCustomers == 0) CurrentSeed_ListCustomers = Random().Int(1, SeedCount);
        List_AllAvailableCustomers = List_AllAvailableCustomers_Original;
        Shuffle(List_AllAvailableCustomers, CurrentSeed_ListCustomers);
    }
    // Day 1 allows 2 at a time, day 4 allows 4, and day 9 still 5.
    MaxCustomersInScene = std::clamp(day, 2, 5);

    // A save made while a tray changes hands has counted the order but not yet its customer: the orders are right.
    if (CurrentIndexCustomer < 0 || CurrentIndexCustomer > OrdersToday()) {
        log::Warning("The saved {} of {} is outside the day's orders", IndexKey, CurrentIndexCustomer);
    }
    // With 3 of 8 orders completed, the next customer is entry 3 of the roster, counted from 0, so
    // those who stood unserved at the save come again.
    CurrentIndexCustomer = IndexCustomerToSave = OrdersCompleted();
    CanTriggerGoHome = OrdersCompleted() >= OrdersToday();
    if (CanTriggerGoHome) return GameManager::instance->SetCanGoHome();

    SpawnNewCustomer();
    Start(SpawnInTurn());
}

void CustomersManager::SpawnNewCustomer() {
    // The count keeps rising while the index wraps: with 10 in the roster, a count of 12 picks
    // entry 2. The roster must not be empty, as its size is the divisor.
    const int index = CurrentIndexCustomer++ % int(List_AllAvailableCustomers.size());
    Customer& customer = *List_AllAvailableCustomers[index];
    customer.CustomerSpawnListIndex = index;
    customer.Owner().CopyPose(*Random().Pick(List_CustomerSpawnPositions));
    List_CurrentCustomersSpawned.push_back(customer);
    customer.Start(customer.Initialize());
}

Routine CustomersManager::SpawnInTurn() {
    if (DebugManager::IsOn(&DebugManager::ForceCustomSpawnTiming)) {
        CustomerSpawningTimerMin = DebugManager::instance->CustomerSpawningTimerMin;
        CustomerSpawningTimerMax = DebugManager::instance->CustomerSpawningTimerMax;
    }
    while (true) {
        const float pause = Random().Float(CustomerSpawningTimerMin, CustomerSpawningTimerMax);
        co_await Seconds{pause};
        // Tested after the pause, because orders may have been completed meanwhile. A full scene
        // brings nobody this time and waits for another pause.
        if (std::max(OrdersCompleted(), CurrentIndexCustomer) >= OrdersToday()) break;
        if (std::ssize(List_CurrentCustomersSpawned) < MaxCustomersInScene) SpawnNewCustomer();
    }
    wasLastOrderAndCustomer_ForSpawning = true;
    // The last customer may have left during the final pause, and then no further despawn would
    // come to open the way.
    OpenWayHomeWhenEmpty();
}

void CustomersManager::AddCustomerToLine(Customer& customer) {
    Queue_CustomersInWaitingLine.push_back(customer);
    // The customer is already in the queue, so its size is at least 1. With 4 places the sixth
    // customer gets index 3 and shares the last one. At least one place must exist.
    const std::size_t place = std::min(Queue_CustomersInWaitingLine.size(), List_WaitingLinePositions.size()) - 1;
    customer.UpdateWaitingLinePosition(*List_WaitingLinePositions[place]);
}

Customer* CustomersManager::GetFrontCustomer() const {
    return Queue_CustomersInWaitingLine.empty() ? nullptr : Queue_CustomersInWaitingLine.front().Get();
}

void CustomersManager::OnCompleteOrder() {
    // Takes the front of the line for the one served, so this must run before
    // FrontCustomer_hasFinishedOrdering removes that customer.
    if (const Customer* served = GetFrontCustomer()) IndexCustomerToSave = served->CustomerSpawnListIndex + 1;
    if (OrdersCompleted() == OrdersToday()) CanTriggerGoHome = true;
}

void CustomersManager::FrontCustomer_hasFinishedOrdering() {
    if (Queue_CustomersInWaitingLine.empty()) return;
    Queue_CustomersInWaitingLine.pop_front();
    // With 4 places and 5 customers left, the first 4 are sent on, and the fifth keeps the last
    // place.
    for (std::size_t i = 0; i < std::min(Queue_CustomersInWaitingLine.size(), List_WaitingLinePositions.size()); ++i) {
        Queue_CustomersInWaitingLine[i]->UpdateWaitingLinePosition(*List_WaitingLinePositions[i]);
    }
}

void CustomersManager::OnCustomerDespawn(Customer& DespawnCustomer) {
    std::erase(List_CurrentCustomersSpawned, &DespawnCustomer);
    CleaningManager::instance->AddRandomDirtinessLevel();
    OpenWayHomeWhenEmpty();
}

void CustomersManager::OpenWayHomeWhenEmpty() {
    if (wasLastOrderAndCustomer_ForSpawning && List_CurrentCustomersSpawned.empty()) {
        GameManager::instance->SetCanGoHome();
    }
}

}  // namespace game
