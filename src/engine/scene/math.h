#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <limits>

/// Space is left-handed and in metres: +X right, +Y up, +Z forward. Angles are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Red, green, blue as the screen shows them, and straight alpha.
using Color = glm::vec4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr Quat NoRotation{1, 0, 0, 0};

namespace axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Down{0, -1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace axis

namespace color {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
}  // namespace color

constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, alpha};
}

constexpr Color WithAlpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// The fraction is clamped to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float fraction) {
    return from + (to - from) * Clamp01(fraction);
}

/// Turns the short way round. The fraction is clamped to [0, 1].
Quat Slerp(const Quat& from, const Quat& to, float fraction);

template <class V>
float SquaredLength(const V& vector) {
    return glm::dot(vector, vector);
}

/// A rotation about Z, then X, then Y. A positive X angle looks down, a positive Y angle turns right.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }

/// The inverse of Euler, each angle in [0, 360).
Vec3 EulerAngles(const Quat& rotation);

/// The rotation whose +Z is `forward`, upright. No rotation for a zero vector.
Quat LookRotation(Vec3 forward);

/// 0 when either vector has no length.
float AngleBetween(Vec3 a, Vec3 b);

/// The shortest signed turn between two angles, in [-180, 180].
inline float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale);

struct Ray {
    Vec3 Origin{};
    Vec3 Direction = axis::Forward;

    Vec3 At(float distance) const { return Origin + Direction * distance; }
};

/// An axis-aligned box, empty until it encloses something.
struct Bounds {
    Vec3 Min{Infinity};
    Vec3 Max{-Infinity};

    bool IsEmpty() const { return Min.x > Max.x; }
    Vec3 Center() const { return (Min + Max) * 0.5f; }
    Vec3 Size() const { return Max - Min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    bool Contains(Vec3 point) const;
    void Enclose(Vec3 point);
    void Enclose(const Bounds& other);
    Bounds Transformed(const Mat4& matrix) const;
};

/// An axis-aligned rectangle, +Y up.
struct Rect {
    Vec2 Min{};
    Vec2 Max{};

    Vec2 Center() const { return (Min + Max) * 0.5f; }
    Vec2 Size() const { return Max - Min; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.y >= Min.y && p.x <= Max.x && p.y <= Max.y; }
    /// Whether the two share more than an edge.
    bool Overlaps(const Rect& other) const {
        return Min.x < other.Max.x && other.Min.x < Max.x && Min.y < other.Max.y && other.Min.y < Max.y;
    }
};

}  // namespace engine
