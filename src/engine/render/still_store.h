#pragma once

#include <map>

#include "engine/render/drawable.h"

namespace engine {

/// The vertices of everything that stands still, in one buffer. A picture lists only which of them to draw, so
/// switching one thing on or off never rebuilds its neighbours.
class StillStore {
public:
    /// A stretch of the store.
    struct Range {
        std::uint32_t First;
        std::uint32_t Count;
    };

    void Add(Drawable& drawable);
    /// Does nothing for one that is not in the store.
    void Remove(Drawable& drawable);

    const std::vector<WorldVertex>& Vertices() const { return vertices_; }

    /// What was written since whoever keeps a copy last cleared this.
    std::vector<Range> Changes;

private:
    std::uint32_t Allocate(std::uint32_t count);

    std::vector<WorldVertex> vertices_;
    /// Free stretches by their length. The same few meshes come and go, so an exact fit soon turns up.
    std::map<std::uint32_t, std::vector<std::uint32_t>> free_;
    Geometry scratch_;
};

}  // namespace engine
