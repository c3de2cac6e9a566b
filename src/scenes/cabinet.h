#pragma once

#include "game/arcade/falling_blocks_controller.h"

namespace scenes {

/// Makes a cabinet's model play the falling-blocks game. The game and its input are both on the model's own object.
ArcadeMiniGames::FallingBlocksController& AddFallingBlocks(Object& cabinet);

/// The scene "CabinetDemo": a cabinet on its own, and a walker to try it with.
void BuildCabinetDemo();

}  // namespace scenes
