/*
 * Keeps the list of things to draw, tracks which of them are at rest, and runs the steps of a
 * picture. Each renderer remembers its place in the list, and the sight tree uses the same places,
 * so the two must change together. Refreshing compares each drawable with how it last looked and
 * moves it into or out of the still store. Drawing builds the list, uploads it, draws the world
 * and its canvases, and puts the interface on top.
 */
#include "engine/render/render_system.h"

#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// How many pictures in a row a thing must stay unchanged before it goes back into the still store.
constexpr int PicturesUntilStill = 20;

}  // namespace

RenderSystem::RenderSystem() = default;

RenderSystem::~RenderSystem() = default;

void RenderSystem::Add(MeshRenderer& renderer) {
    renderer.place_ = drawables_.size();
    drawables_.push_back(
        {.Renderer = &renderer, .IsSkinned = dynamic_cast<SkinnedMeshRenderer*>(&renderer) != nullptr});
    sight_.Added();
}

void RenderSystem::Remove(MeshRenderer& renderer) {
    const std::size_t place = renderer.place_;
    // Done before the swap, while this place still holds the renderer's own drawable.
    still_.Remove(drawables_[place]);
    std::swap(drawables_[place], drawables_.back());
    drawables_[place].Renderer->place_ = place;
    drawables_.pop_back();
    // The tree fills the gap with its last leaf just as the list does here, so places keep their
    // meaning in both.
    sight_.Removed(std::uint32_t(place));
}

std::span<const Drawable> RenderSystem::RefreshDrawables() {
    for (Drawable& drawable : drawables_) Refresh(drawable);
    return drawables_;
}

void RenderSystem::Refresh(Drawable& drawable) {
    const MeshRenderer& renderer = *drawable.Renderer;
    if (!renderer.GetMesh() || !renderer.Material) {
        still_.Remove(drawable);
        // Forgetting the last look makes a mesh that comes back count as new, so it skips the wait
        // for rest.
        drawable = {drawable.Renderer, drawable.IsSkinned};
        return;
    }
    Drawable::Look look{renderer.GetMesh(), renderer.Owner().PoseVersion(), *renderer.Material};
    if (drawable.IsSkinned || look.Mesh != drawable.Last.Mesh || look.PoseVersion != drawable.Last.PoseVersion) {
        drawable.Box = renderer.WorldBounds();
    }
    // Looked up at the centre of the box, so the box has to be brought up to date first. A change
    // of light alone also counts as a change.
    look.Light = LightField::For(renderer.Properties.get(), Volumes, drawable.Box.Center());
    if (look != drawable.Last) {
        still_.Remove(drawable);
        // A thing seen for the first time may be stored at once. One that changed gets 20, and the
        // twentieth unchanged picture brings it to 0 and stores it.
        drawable.Unrest = drawable.Last.Mesh ? PicturesUntilStill : 0;
        drawable.Last = look;
    } else if (drawable.Unrest > 0) {
        --drawable.Unrest;
    }
    if (drawable.Unrest == 0 && drawable.VertexCount == 0 && !drawable.IsSkinned) still_.Add(drawable);
}

void RenderSystem::AddDebugLine(Vec3 from, Vec3 to, Color color) {
    if (!ShowsDebugLines) return;
    debugLines_.push_back({from, PackColor(color)});
    debugLines_.push_back({to, PackColor(color)});
}

void RenderSystem::MoveCameras() {
    for (Camera* camera : Cameras) camera->Follow();
}

void RenderSystem::Draw() {
    gl::Statistics() = {};
    // Made on the first draw rather than in the constructor, because GL is touched only when
    // drawing or saving.
    if (!painter_) painter_ = std::make_unique<Painter>();
    const Camera* camera = Camera::Main();
    const Rect screen{{0, 0}, application::ScreenSize()};
    const Rect view = camera ? camera->PixelRect() : Rect();
    // A camera that fills the screen leaves nothing outside its view to clear.
    if (view.Min != screen.Min || view.Max != screen.Max) painter_->ClearScreen();
    if (view.Size().x >= 1 && view.Size().y >= 1) {
        list_.Build(*this, *camera);
        painter_->Upload(list_, still_);
        const GLuint depth = painter_->DrawWorld(list_, *camera, QualityLevels[QualityLevel]);
        // Must come between DrawWorld and FinishWorld, while the world is still bound for the
        // canvases.
        UiSystem::Get().DrawWorldCanvases(*camera, depth);
        painter_->FinishWorld(*camera);
    }
    UiSystem::Get().DrawScreenCanvases();
}

void RenderSystem::SaveScreen(const std::string& path) const {
    const glm::ivec2 size(application::ScreenSize());
    const std::size_t rowBytes = std::size_t(size.x) * 4;
    Picture picture{size.x, size.y, std::vector<std::uint8_t>(rowBytes * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
    const auto row = [&](int y) { return picture.Pixels.data() + rowBytes * y; };
    // GL returns the bottom row first. Of five rows, 0 swaps with 4 and 1 with 3, and the middle
    // one stays.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    for (std::size_t alpha = 3; alpha < picture.Pixels.size(); alpha += 4) picture.Pixels[alpha] = 255;
    WritePicture(picture, path);
}

}  // namespace engine
