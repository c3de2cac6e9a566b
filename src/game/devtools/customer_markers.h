#pragma once

#include "game/core/prelude.h"

namespace game {

/// Draws the seats, the tables and the places of the waiting line in debug lines.
class CustomerMarkers final : public Component {
public:
    void OnLateFrame() override;
};

}  // namespace game
