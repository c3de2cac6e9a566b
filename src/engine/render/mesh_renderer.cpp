#include "engine/render/mesh_renderer.h"

#include "engine/render/mesh.h"
#include "engine/render/render_system.h"

namespace engine {

Material& MeshRenderer::OwnMaterial() {
    if (Material.use_count() != 1) Material = MakeMaterial(Material ? *Material : engine::Material());
    return *Material;
}

Bounds MeshRenderer::WorldBounds() const {
    return Mesh ? Mesh->LocalBounds.Transformed(Owner().LocalToWorld()) : Bounds();
}

void MeshRenderer::OnEnable() { RenderSystem::Get().Add(*this); }

void MeshRenderer::OnDisable() { RenderSystem::Get().Remove(*this); }

bool SkinnedMeshRenderer::IsRigged() const {
    return Mesh && !Bones.empty() && Bones.size() == Mesh->Bones.size() &&
           std::ranges::all_of(Bones, [](const Ref<Object>& bone) { return bone.Get() != nullptr; });
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!IsRigged()) return MeshRenderer::WorldBounds();
    Bounds bounds;
    for (std::size_t i = 0; i < Bones.size(); ++i) {
        const Bounds& reach = Mesh->Bones[i].Reach;
        if (!reach.IsEmpty()) bounds.Enclose(reach.Transformed(Bones[i]->LocalToWorld()));
    }
    return bounds;
}

void Outlinable::OnEnable() { RenderSystem::Get().Outlinables.push_back(this); }

void Outlinable::OnDisable() { std::erase(RenderSystem::Get().Outlinables, this); }

}  // namespace engine
