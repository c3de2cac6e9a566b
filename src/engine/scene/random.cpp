/*
 * Draws numbers by stepping a 64-bit state and scrambling it, so a seed fixes the whole sequence.
 */
#include "engine/scene/random.h"

#include <algorithm>

namespace engine {

std::uint64_t Generator::Next() {
    std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15u;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9u;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EBu;
    return mixed ^ mixed >> 31;
}

int Generator::Int(int min, int maxExcluded) {
    if (maxExcluded <= min) return min;
    // The 64-bit difference cannot overflow. Int(-2, 3) takes the remainder by 5, so remainder 4
    // gives 2.
    return int(min + std::int64_t(Next() % std::uint64_t(std::int64_t(maxExcluded) - min)));
}

float Generator::Float(float min, float max) {
    constexpr float LargestDraw = (1 << 24) - 1;
    // 24 bits fit a float exactly, so the largest draw divides to 1 and reaches max.
    const float value = min + (max - min) * (float(Next() >> 40) / LargestDraw);
    return std::min(value, std::max(min, max));
}

Generator& Random() {
    static Generator generator;
    return generator;
}

}  // namespace engine
