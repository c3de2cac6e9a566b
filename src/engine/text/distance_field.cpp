/*
 * Finds where a shape's outline crosses between pixels, then gives each square of pixels its
 * distance to the nearest crossing. DistanceField lets the points from EdgePoints lower the values
 * of the squares around them and takes the sign from each square's middle pixel. Distances are
 * counted in squares, not pixels.
 */
#include "engine/text/distance_field.h"

#include "engine/scene/math.h"

namespace engine {
namespace {

/// Points of the edge: where the coverage passes one half between a pixel and its right or lower neighbour.
std::vector<Vec2> EdgePoints(std::span<const std::uint8_t> coverage, int width, int height) {
    std::vector<Vec2> points;
    for (int y = 0; y + 1 < height; ++y) {
        for (int x = 0; x + 1 < width; ++x) {
            const int here = coverage[y * width + x];
            const auto cross = [&](int there, Vec2 direction) {
                if ((here > 127) == (there > 127)) return;
                // Linear interpolation to 127.5: between 0 and 255 the point lies 0.5 of the way.
                // The test above keeps the divisor from being 0.
                points.push_back(Vec2(x, y) + direction * ((127.5f - float(here)) / float(there - here)));
            };
            cross(coverage[y * width + x + 1], {1, 0});
            cross(coverage[(y + 1) * width + x], {0, 1});
        }
    }
    return points;
}

}  // namespace

std::vector<std::uint8_t> DistanceField(std::span<const std::uint8_t> coverage, int width, int step, int reach) {
    const int height = int(coverage.size()) / width;
    const int columns = width / step, rows = height / step, middle = step / 2;

    // Squares that no point comes near keep the full reach, which ends as 0 or 255 below.
    std::vector<float> squared(columns * rows, float(reach * reach));
    for (Vec2 point : EdgePoints(coverage, width, height)) {
        // Whole coordinates now stand for middle pixels: with a step of 3, pixel 4 becomes 1.
        point = (point - float(middle)) / float(step);
        // A point at 10.4 with a reach of 8 visits squares 3 to 18; 2 and 19 lie farther than 8
        // away.
        const int left = std::max(int(point.x) - reach + 1, 0), right = std::min(int(point.x) + reach, columns - 1);
        const int top = std::max(int(point.y) - reach + 1, 0), bottom = std::min(int(point.y) + reach, rows - 1);
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                float& nearest = squared[y * columns + x];
                nearest = std::min(nearest, SquaredLength(Vec2(x, y) - point));
            }
        }
    }

    std::vector<std::uint8_t> field(squared.size());
    for (int i = 0; i < columns * rows; ++i) {
        const int covered = coverage[(i / columns * step + middle) * width + i % columns * step + middle];
        float inside = std::sqrt(squared[i]) * (covered > 127 ? 1.0f : -1.0f);
        // On the edge itself the coverage tells more than the scattered points do.
        if (covered > 0 && covered < 255) inside = (float(covered) / 255 - 0.5f) / float(step);
        field[i] = std::uint8_t(std::lround(127.5f + 127.5f * inside / float(reach)));
    }
    return field;
}

}  // namespace engine
