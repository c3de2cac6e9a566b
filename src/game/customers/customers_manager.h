#pragma once

#include <deque>

#include "engine/scene/random.h"
#include "game/core/prelude.h"

namespace game {

class Customer;

/// One place of the line in front of the counter.
class WaitingLinePosition final : public Component {};

/// Brings one customer for each of the day's orders, keeps them in line, and opens the way home after the last.
class CustomersManager final : public Component {
public:
    static inline Ref<CustomersManager> instance;

    float CustomerSpawningTimerMin = 5;
    float CustomerSpawningTimerMax = 10;
    int MaxCustomersInScene = 3;
    std::vector<Ref<Object>> List_CustomerSpawnPositions;
    /// The counter's place first.
    std::vector<Ref<WaitingLinePosition>> List_WaitingLinePositions;
    /// Its children are the roster.
    Ref<Object> CustomerPoolParentAll;

    std::vector<Ref<Customer>> List_CurrentCustomersSpawned;
    /// The roster in today's order.
    std::vector<Ref<Customer>> List_AllAvailableCustomers;
    std::deque<Ref<Customer>> Queue_CustomersInWaitingLine;
    /// How many of the day's customers have come.
    int CurrentIndexCustomer = 0;
    int IndexCustomerToSave = 0;
    bool wasLastOrderAndCustomer_ForSpawning = false;
    /// The day's last order has been completed.
    bool CanTriggerGoHome = false;
    /// Of today's roster order; 0 until drawn.
    int CurrentSeed_ListCustomers = 0;

    void LoadCustomersData();
    void SaveCustomersData();
    void ResetCustomersData();
    /// Keeps the seed, so that the same customers come again.
    void ResetCustomersData_ForRestartDay();

    /// Once a day, after the order list has been built.
    void StartCustomerSpawningForTheDay();
    void AddCustomerToLine(Customer& customer);
    /// Null when nobody is in line.
    Customer* GetFrontCustomer() const;
    void OnCompleteOrder();
    void FrontCustomer_hasFinishedOrdering();
    void OnCustomerDespawn(Customer& DespawnCustomer);

    template <class List>
    static void Shuffle(List& list, int seed) {
        Generator(seed).Shuffle(list);
    }

    void OnCreate() override { instance = this; }
    void OnStart() override;

private:
    Routine SpawnInTurn();
    void SpawnNewCustomer();
    void OpenWayHomeWhenEmpty();

    std::vector<Ref<Customer>> List_AllAvailableCustomers_Original;
};

}  // namespace game
