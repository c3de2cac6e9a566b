#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Turns an antialiased picture of a shape into distances to its edge, one for each square of `step` pixels (an odd
/// number): 128 on the edge, and 255 or 0 at `reach` squares inside or outside.
std::vector<std::uint8_t> DistanceField(std::span<const std::uint8_t> coverage, int width, int step, int reach);

}  // namespace engine
