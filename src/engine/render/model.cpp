/*
 * Turns a loaded model into objects below a given one, and copies the look of existing objects.
 * Build applies the file's own traits, makes the whole tree of nodes, and only then adds
 * renderers, since a skinned one may point to bones anywhere in the tree. Apply and Build call
 * each other for nested models, passing the depth along. CopyLook takes its meshes from live
 * objects instead of a file.
 */
#include "engine/render/model.h"

#include <fmt/core.h>

#include "engine/physics/collider.h"
#include "engine/render/light_volume.h"
#include "engine/render/model_file.h"
#include "engine/storage/assets.h"

namespace engine {
namespace {

/// Deeper than this, a model must be nested in itself.
constexpr int DeepestNesting = 16;

void Build(Object& object, std::string_view name, int nesting);

void Apply(const NodeTraits& traits, Object& object, int nesting) {
    // Extras already there win: a node keeps its own when the nested model it names brings some
    // for the same object. The pointer leads into the loaded model's traits, so nothing is copied.
    if (traits.Extras && !object.Extras) object.Extras = &*traits.Extras;
    if (traits.IsHidden) object.SetActive(false);
    if (traits.Tag) object.Tag = *traits.Tag;
    if (traits.OnLayer) object.SetLayer(*traits.OnLayer);
    for (const NodeTraits::Box& box : traits.Boxes) object.Add<BoxCollider>(box.Center, box.Size, box.IsTrigger);
    if (traits.Light) object.Add<LightVolume>(traits.Light->Name, traits.Light->Size, traits.Light->Slices);
    // Runs last, so a tag or layer of the nested model replaces the node's.
    if (!traits.NestedModel.empty()) Build(object, traits.NestedModel, nesting + 1);
}

void AddNodes(const ModelFile& model, const std::vector<int>& nodes, Object& parent, std::vector<Object*>& made,
              int nesting) {
    for (const int index : nodes) {
        const ModelFile::Node& node = model.Nodes[index];
        Object& object = *(made[index] = &parent.AddChild(node.Name));
        object.SetLocalPose(node.Position, node.Rotation);
        object.SetLocalScale(node.Scale);
        Apply(node.Traits, object, nesting);
        AddNodes(model, node.Children, object, made, nesting);
    }
}

void AddRenderers(const ModelFile::Node& node, Object& object, const std::vector<Object*>& made) {
    for (const auto& [mesh, material] : node.Surfaces) {
        MeshRenderer* renderer = nullptr;
        if (node.Bones.empty()) {
            renderer = &object.Add<MeshRenderer>(mesh, material);
        } else {
            auto& skinned = object.Add<SkinnedMeshRenderer>(mesh, material);
            // CheckTree has made sure that each bone is in the scene, so made holds an object for
            // it.
            for (const int bone : node.Bones) skinned.Bones.push_back(made[bone]);
            renderer = &skinned;
        }
        // The model file holds the material too, so OwnMaterial copies it and the tint stays with
        // this renderer.
        if (node.Traits.Tint) renderer->OwnMaterial().BaseColor *= *node.Traits.Tint;
    }
}

void Build(Object& object, std::string_view name, int nesting) {
    // The outer model is at 0, so 16 levels below it still load and the 17th throws.
    if (nesting > DeepestNesting) throw LoadError(fmt::format("models/{}.glb: is nested in itself", name));
    const ModelFile& model = ModelFile::Load(name);
    Apply(model.Traits, object, nesting);
    std::vector<Object*> made(model.Nodes.size());
    AddNodes(model, model.Roots, object, made, nesting);
    for (std::size_t i = 0; i < made.size(); ++i) {
        // Nodes outside the scene's tree were not made and stay null.
        if (made[i]) AddRenderers(model.Nodes[i], *made[i], made);
    }
}

bool ShowsMesh(const Object& object) {
    const auto isShown = [](const auto& child) { return child->ActiveSelf() && ShowsMesh(*child); };
    return object.Get<MeshRenderer>() || std::ranges::any_of(object.Children(), isShown);
}

/// `root` is the copy as a whole, which may itself lie below the source.
void CopyMeshes(const Object& source, Object& copy, const Object& root) {
    for (const auto& component : source.Components()) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
        if (renderer && renderer->Enabled()) copy.Add<MeshRenderer>(renderer->GetMesh(), renderer->Material);
    }
    for (const auto& child : source.Children()) {
        // The copy may be a child of the source or lie deeper in it; without the first test it
        // would be copied into itself without end.
        if (child.get() == &root || !child->ActiveSelf() || !ShowsMesh(*child)) continue;
        Object& part = copy.AddChild(child->Name);
        part.SetLocalPose(child->LocalPosition(), child->LocalRotation());
        part.SetLocalScale(child->LocalScale());
        CopyMeshes(*child, part, root);
    }
}

}  // namespace

Object& AddModel(Object& object, std::string_view model) {
    Build(object, model, 0);
    return object;
}

const AnimationClip& LoadAnimation(std::string_view model, std::string_view clip) {
    for (const AnimationClip& each : ModelFile::Load(model).Clips) {
        if (each.Name == clip) return each;
    }
    throw LoadError(fmt::format("models/{}.glb: has no clip \"{}\"", model, clip));
}

Object& CopyLook(const Object& source, Object& parent, std::string name) {
    Object& copy = parent.AddChild(std::move(name));
    CopyMeshes(source, copy, copy);
    return copy;
}

}  // namespace engine
