/*
 * Passes the public graphics calls on to the one RenderSystem, which keeps the quality level and
 * the debug lines. Wire shapes are broken down into single calls of DrawLine.
 */
#include "engine/render/graphics.h"

#include "engine/render/gl.h"
#include "engine/render/quality.h"
#include "engine/render/render_system.h"

namespace engine::graphics {
namespace {

// Out-of-range levels go to the nearest end, -1 to 0 and 7 to 2, which also keeps the index into
// QualityLevels valid.
int NearestLevel(int level) { return std::clamp(level, 0, QualityLevelCount - 1); }

}  // namespace

void SetQualityLevel(int level) { RenderSystem::Get().QualityLevel = NearestLevel(level); }

int QualityLevel() { return RenderSystem::Get().QualityLevel; }

std::string_view QualityLevelName(int level) { return QualityLevels[NearestLevel(level)].Name; }

void SetDebugLinesShown(bool shown) { RenderSystem::Get().ShowsDebugLines = shown; }

void DrawLine(Vec3 from, Vec3 to, Color color) { RenderSystem::Get().AddDebugLine(from, to, color); }

void DrawWireBox(Vec3 center, Vec3 size, const Quat& rotation, Color color) {
    // Bits 0, 1 and 2 choose the x, y and z side: corner 5 is (0.5, -0.5, 0.5) times the size,
    // before rotation.
    const auto corner = [&](int bits) {
        return center + rotation * (size * (Vec3(bits & 1, bits >> 1 & 1, bits >> 2) - 0.5f));
    };
    for (int from = 0; from < 8; ++from) {
        for (const int along : {1, 2, 4}) {
            // Goes only from an unset bit to a set one, so each of the 12 edges is drawn once, not
            // twice.
            if (!(from & along)) DrawLine(corner(from), corner(from | along), color);
        }
    }
}

void DrawWireSphere(Vec3 center, float radius, Color color) {
    constexpr int Segments = 24;
    // Three circles, in the xy, yz and zx planes, each of 24 steps of 15 degrees.
    for (int plane = 0; plane < 3; ++plane) {
        const auto point = [&](int step) {
            Vec3 place = center;
            place[plane] += radius * std::cos(2 * Pi * float(step) / Segments);
            place[(plane + 1) % 3] += radius * std::sin(2 * Pi * float(step) / Segments);
            return place;
        };
        for (int step = 0; step < Segments; ++step) DrawLine(point(step), point(step + 1), color);
    }
}

Statistics LastPicture() { return gl::Statistics(); }

}  // namespace engine::graphics
