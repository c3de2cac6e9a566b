/*
 * Redraws the seating and the waiting line in each late frame, straight from the state that the
 * two managers hold. Nothing is drawn without a tables manager, and the customers manager is taken
 * to exist alongside it.
 */
#include "game/devtools/customer_markers.h"

#include "engine/render/graphics.h"
#include "game/customers/customers_manager.h"
#include "game/customers/tables.h"

namespace game {
namespace {

constexpr Vec3 Lift{0, 0.4f, 0};
constexpr float Radius = 0.2f;

void DrawSeat(const Seat& seat) {
    constexpr Color Cyan{0, 1, 1, 1}, Yellow{1, 0.92f, 0.016f, 1};
    graphics::DrawWireSphere(seat.Owner().Position() + Lift, Radius, Cyan);
    const Object& tray = *seat.FoodTrayPlacement;
    graphics::DrawWireBox(tray.Position(), {0.1f, 0.05f, 0.1f}, tray.Rotation(), Yellow);
    // Three lines meet at one tip and form an arrow along the tray's own z axis: a shaft from the
    // middle and two barbs that start at 0.19, short of the tip at 0.25.
    for (const Vec3 tail : {Vec3(0, 0.02f, 0), Vec3(-0.04f, 0.02f, 0.19f), Vec3(0.04f, 0.02f, 0.19f)}) {
        graphics::DrawLine(tray.TransformPoint(tail), tray.TransformPoint({0, 0.02f, 0.25f}), Yellow);
    }
}

}  // namespace

void CustomerMarkers::OnLateFrame() {
    if (!TablesManager::instance) return;
    for (const Table* table : TablesManager::instance->List_AllTables) {
        graphics::DrawWireBox(table->Owner().Position() + Lift, Vec3(0.5f), NoRotation,
                              WithAlpha(table->Table_isOccupied ? color::Red : color::Green, 0.5f));
        for (const Seat* seat : table->List_Seats) DrawSeat(*seat);
    }
    const CustomersManager& line = *CustomersManager::instance;
    for (std::size_t place = 0; place < line.List_WaitingLinePositions.size(); ++place) {
        // Goes by the length of the queue, not by where customers stand: with 2 in line, the first
        // 2 places are green.
        const bool isTaken = place < line.Queue_CustomersInWaitingLine.size();
        graphics::DrawWireSphere(line.List_WaitingLinePositions[place]->Owner().Position(), Radius,
                                 isTaken ? color::Green : color::Red);
    }
}

}  // namespace game
