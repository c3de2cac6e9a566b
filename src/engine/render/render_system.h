#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/sight_tree.h"
#include "engine/render/still_store.h"
#include "engine/scene/system.h"

namespace engine {

class Painter;
class VirtualCamera;

/// Knows what there is to see, and draws it. It touches GL only in Draw and SaveScreen.
class RenderSystem : public System<RenderSystem> {
public:
    RenderSystem();
    ~RenderSystem();

    /// The running components of each kind, in the order enabled.
    std::vector<Camera*> Cameras;
    std::vector<VirtualCamera*> VirtualCameras;
    std::vector<LightVolume*> Volumes;
    std::vector<Outlinable*> Outlinables;
    std::vector<ParticleEffect*> ParticleEffects;

    int QualityLevel = graphics::QualityLevelCount - 1;
    bool ShowsDebugLines = false;
    std::uint64_t NextDecorationSeed = 1;

    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    /// Notices what has changed since the last picture, and moves things into and out of the store of still vertices.
    std::span<const Drawable> RefreshDrawables();
    /// As they were at the last picture, or since enabled.
    std::span<const Drawable> Drawables() const { return drawables_; }
    /// What the eye's rays look at among them.
    SightTree& Sight() { return sight_; }

    void AddDebugLine(Vec3 from, Vec3 to, Color color);
    std::span<const WorldVertex> DebugLines() const { return debugLines_; }

    void BeginFrame() { debugLines_.clear(); }
    void MoveCameras();
    /// Draws the world and the interface to the screen of the current GL context.
    void Draw();
    void SaveScreen(const std::string& path) const;

private:
    void Refresh(Drawable& drawable);

    std::vector<Drawable> drawables_;
    std::vector<WorldVertex> debugLines_;
    SightTree sight_;
    StillStore still_;
    DrawList list_;
    std::unique_ptr<Painter> painter_;
};

}  // namespace engine
