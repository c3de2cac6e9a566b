#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "engine/scene/math.h"

// For the few loops that run for every vertex of a picture. The compiler turns these into SSE or NEON.
namespace engine {

/// Four numbers that are worked on at once.
using Lanes = float __attribute__((vector_size(16)));
/// A comparison of lanes gives one of these, -1 where it holds and 0 elsewhere.
using IntLanes = std::int32_t __attribute__((vector_size(16)));

inline Lanes ToLanes(Vec4 vector) { return std::bit_cast<Lanes>(vector); }
inline Lanes ToLanes(Vec3 vector) { return Lanes{vector.x, vector.y, vector.z, 0}; }
inline Vec3 ToVec3(Lanes lanes) { return {lanes[0], lanes[1], lanes[2]}; }
inline IntLanes Truncate(Lanes lanes) { return __builtin_convertvector(lanes, IntLanes); }

inline Lanes Least(Lanes a, Lanes b) { return a < b ? a : b; }
inline Lanes Most(Lanes a, Lanes b) { return a > b ? a : b; }

template <class Byte>
std::array<Byte, 4> PackBytes(Lanes lanes) {
    const IntLanes whole = Truncate(lanes);
    return {Byte(whole[0]), Byte(whole[1]), Byte(whole[2]), Byte(whole[3])};
}

inline std::array<std::uint8_t, 4> PackColor(Lanes color) {
    return PackBytes<std::uint8_t>(Least(Most(color, Lanes{}), Lanes{} + 1) * 255 + 0.5f);
}

inline std::array<std::uint8_t, 4> PackColor(Color color) { return PackColor(ToLanes(color)); }

struct LaneMatrix {
    explicit LaneMatrix(const Mat4& matrix)
        : X(ToLanes(matrix[0])), Y(ToLanes(matrix[1])), Z(ToLanes(matrix[2])), W(ToLanes(matrix[3])) {}

    Lanes Turn(Vec3 direction) const { return X * direction.x + Y * direction.y + Z * direction.z; }
    Lanes Place(Vec3 point) const { return Turn(point) + W; }

    Lanes X, Y, Z, W;
};

}  // namespace engine
