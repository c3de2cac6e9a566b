/*
 * Shuffles the table list in place and takes the first free one; marking it occupied is left to
 * the caller.
 */
#include "game/customers/tables.h"

#include "engine/scene/random.h"

namespace game {

Table* TablesManager::GetRandomAvailableTable() {
    Random().Shuffle(List_AllTables);
    const auto free =
        std::ranges::find(List_AllTables, false, [](const auto& table) { return table->Table_isOccupied; });
    return free == List_AllTables.end() ? nullptr : free->Get();
}

}  // namespace game
