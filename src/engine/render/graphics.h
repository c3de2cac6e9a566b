#pragma once

#include <string_view>

#include "engine/scene/math.h"

namespace engine::graphics {

/// From the fastest, 0, to the finest.
inline constexpr int QualityLevelCount = 3;
void SetQualityLevel(int level);
int QualityLevel();
std::string_view QualityLevelName(int level);

/// Debug lines last for the frame in which they are drawn, and show only while switched on.
void SetDebugLinesShown(bool shown);
void DrawLine(Vec3 from, Vec3 to, Color color);
void DrawWireBox(Vec3 center, Vec3 size, const Quat& rotation, Color color);
void DrawWireSphere(Vec3 center, float radius, Color color);

/// What the last picture cost, the interface included.
struct Statistics {
    int DrawCalls = 0;
    int Triangles = 0;
};
Statistics LastPicture();

}  // namespace engine::graphics
