/*
 * Registers renderers and outlinables with the render system while they are enabled, and tells its
 * sight when a running renderer's mesh or pose changes. World bounds are computed at each call,
 * from the mesh at its object or, for a rigged mesh, from its bones. Materials stay shared until
 * OwnMaterial is asked for one to change.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/mesh.h"
#include "engine/render/render_system.h"

namespace engine {

Material& MeshRenderer::OwnMaterial() {
    // A null pointer has a use count of 0, so it too gets a fresh material, built from the
    // defaults.
    if (Material.use_count() != 1) Material = MakeMaterial(Material ? *Material : engine::Material());
    return *Material;
}

void MeshRenderer::SetMesh(const engine::Mesh* mesh) {
    if (mesh == mesh_) return;
    mesh_ = mesh;
    if (IsRunning()) RenderSystem::Get().Sight().Moved(std::uint32_t(place_));
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh_ ? mesh_->LocalBounds.Transformed(Owner().LocalToWorld()) : Bounds();
}

void MeshRenderer::OnEnable() {
    RenderSystem::Get().Add(*this);
    Owner().WatchPose(*this, true);
}

void MeshRenderer::OnDisable() {
    Owner().WatchPose(*this, false);
    RenderSystem::Get().Remove(*this);
}

void MeshRenderer::OnPoseInvalidated() { RenderSystem::Get().Sight().Moved(std::uint32_t(place_)); }

bool SkinnedMeshRenderer::IsRigged() const {
    return GetMesh() && !Bones.empty() && Bones.size() == GetMesh()->Bones.size() &&
           std::ranges::all_of(Bones, [](const Ref<Object>& bone) { return bone.Get() != nullptr; });
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!IsRigged()) return MeshRenderer::WorldBounds();
    Bounds bounds;
    for (std::size_t i = 0; i < Bones.size(); ++i) {
        // Bones with an empty reach add nothing.
        const Bounds& reach = GetMesh()->Bones[i].Reach;
        if (!reach.IsEmpty()) bounds.Enclose(reach.Transformed(Bones[i]->LocalToWorld()));
    }
    return bounds;
}

void Outlinable::OnEnable() { RenderSystem::Get().Outlinables.push_back(this); }

void Outlinable::OnDisable() { std::erase(RenderSystem::Get().Outlinables, this); }

}  // namespace engine
