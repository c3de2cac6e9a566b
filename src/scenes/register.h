#pragma once

#include "game/orders/cash_register_manager.h"
#include "scenes/game_scene.h"
#include "scenes/widgets.h"

/// The pieces from which AddRegister builds the cash register. `station` is its model.
namespace scenes {

/// A tenth of the height of even a 4:3 window, which the register's screen does not fill.
inline constexpr float RegisterButtonHeight = 108;

void AddRegisterScreen(CashRegisterManager& till, Object& station);
void AddOrderEntryPages(CashRegisterManager& till, Widget screen);
void AddRegisterDrawer(const GameScene& scene, CashRegisterManager& till, Object& station);
void AddCardTerminal(CashRegisterManager& till, Object& station);

/// Names the button, and has it give a little and call the register when clicked.
Button& Bind(std::string name, Button& button, CashRegisterManager& till, void (CashRegisterManager::*handler)());

}  // namespace scenes
