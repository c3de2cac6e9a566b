/*
 * Converts between quaternions, Euler angles, directions and matrices, and grows or transforms
 * boxes. Euler sets the order of turns that EulerAngles undoes and LookRotation builds on. Angles
 * cross these functions in degrees and become radians only inside.
 */
#include "engine/scene/math.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

float WrapDegrees(float radians) {
    // Rounding noise just below zero must not read back as nearly a full turn.
    constexpr float Noise = 1e-4f;
    const float degrees = glm::degrees(radians);
    // -90 becomes 270, but -0.00005 becomes 0.
    return degrees < -Noise ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quat Slerp(const Quat& from, const Quat& to, float fraction) {
    return glm::normalize(glm::slerp(from, to, Clamp01(fraction)));
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    // The rightmost factor acts first: roll, then pitch, then yaw.
    return glm::angleAxis(radians.y, axis::Up) * glm::angleAxis(radians.x, axis::Right) *
           glm::angleAxis(radians.z, axis::Forward);
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float level = std::hypot(m[2].x, m[2].z);
    // `level` is never negative, so pitch stays within 90 degrees of level: Euler(120, 0, 0) reads
    // back as (60, 180, 180), the same rotation.
    const float pitch = WrapDegrees(std::atan2(-m[2].y, level));
    // Looking straight up or down, yaw and roll are one turn: it all counts as yaw.
    if (level < 1e-4f) return {pitch, WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat LookRotation(Vec3 forward) {
    if (SquaredLength(forward) < 1e-12f) return NoRotation;
    const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
    return Euler(glm::degrees(pitch), glm::degrees(std::atan2(forward.x, forward.z)), 0);
}

float AngleBetween(Vec3 a, Vec3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

bool Bounds::Contains(Vec3 point) const { return glm::min(point, Min) == Min && glm::max(point, Max) == Max; }

void Bounds::Enclose(Vec3 point) {
    Min = glm::min(Min, point);
    Max = glm::max(Max, point);
}

void Bounds::Enclose(const Bounds& other) {
    Min = glm::min(Min, other.Min);
    Max = glm::max(Max, other.Max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // An empty box's centre would be infinity minus infinity, which is NaN.
    if (IsEmpty()) return *this;
    const Vec3 center = matrix * Vec4(Center(), 1);
    Vec3 reach{};
    // Sums how far each half side reaches along each axis, sparing the eight corners: half sides
    // of 1 turned 45 degrees about Y reach 1.41 along X and Z.
    for (int i = 0; i < 3; ++i) reach += glm::abs(Vec3(matrix[i])) * Extents()[i];
    return {center - reach, center + reach};
}

}  // namespace engine
