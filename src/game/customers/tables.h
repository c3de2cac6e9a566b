#pragma once

#include "game/core/prelude.h"

namespace game {

/// Its object is where a customer sits, and faces the table.
class Seat final : public Component {
public:
    Ref<Object> FoodTrayPlacement;
    /// The open floor beside the seat, from which the customer slides in.
    Ref<Object> Approach;
};

/// Taken by one customer at a time, however many seats it has.
class Table final : public Component {
public:
    bool Table_isOccupied = false;
    std::vector<Ref<Seat>> List_Seats;

    void SetTableIsOccupied(bool isOccupied) { Table_isOccupied = isOccupied; }
};

class TablesManager final : public Component {
public:
    static inline Ref<TablesManager> instance;

    std::vector<Ref<Table>> List_AllTables;

    /// Null when every table is taken.
    Table* GetRandomAvailableTable();

    void OnCreate() override { instance = this; }
};

}  // namespace game
