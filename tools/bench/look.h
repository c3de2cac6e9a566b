#pragma once

#include <array>

/// What the crosshair's queries cost.
namespace bench {

struct LookCosts {
    /// Microseconds for one look at what is drawn along the crosshair, and for one physics ray along it: first as the
    /// scene is, then with many more meshes parked far from the view.
    std::array<double, 2> Look{}, Ray{};
};

/// Times both queries where the player stands now. It leaves the extra meshes in the scene.
LookCosts TimeLooks();

}  // namespace bench
