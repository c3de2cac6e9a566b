/*
 * Turns item models into things that can be grabbed, and makes the see-through previews of them.
 * SetUpItem runs its steps in order: model, looks, physics, sound, outline, settings and preview.
 * Previews come from CopyShown, which copies a look even while it is hidden; MakePreview then
 * gives the copy the ghost material and switches it off.
 */
#include "scenes/items.h"

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "game/player/hologram.h"

namespace scenes {
namespace {

// Holograms keep its address, so it must outlive every one of them.
const HologramSO PreviewColors{Rgb(0x5CE070, 0.72f), Rgb(0xFF3B30, 0.72f)};

/// The glow keeps the ghosts of dark things from looking like shadows.
SharedMaterial GhostMaterial() {
    return MakeMaterial(
        {.BaseColor = PreviewColors.hologramValidColor, .Emission = Rgb(0x404040), .IsTransparent = true});
}

/// A ghost shows its insides, so a look with many layers brings a plain shell to stand for it.
Object& ShellOf(Object& look) {
    Object* shell = look.TryFind("Shell");
    return shell ? *shell : look;
}

/// Copies a look as it is when shown, with the pose that it has in its own parent.
Object& CopyShown(Object& look, Object& parent) {
    // The copy is taken while the look is shown, so a hidden look still gives a visible copy; the
    // look's own state is put back afterwards. The pose is local, and lands in the same place only
    // if the new parent stands where the old one does.
    const bool wasShown = look.ActiveSelf();
    look.SetActive(true);
    Object& copy = CopyLook(look, parent, "Preview");
    look.SetActive(wasShown);
    copy.SetLocalPose(look.LocalPosition(), look.LocalRotation());
    copy.SetLocalScale(look.LocalScale());
    return copy;
}

void ApplySettings(Base_Grab& item, const Data& settings) {
    const auto sound = [&](std::string_view action) {
        return LoadClip(fmt::format("items/{}_{}", settings["material"].AsString(), action));
    };
    item.Audio_OnGrab = sound("grab");
    item.Audio_OnDrop = sound("drop");
    item.Audio_OnCollision = sound("collision");
    item.Audio_OnThrow = sound("throw");
    item.GrabParent_LocalPosition = settings["hand"].AsVec3();
    item.GrabParent_LocalRotation_Euler = settings["turn"].AsVec3();
    // An optional setting: without it the item keeps the speed it came with.
    item.ThrowSpeed = settings.FloatOr("throwSpeed", item.ThrowSpeed);
}

void AddSurfacePreview(Base_Grab& item) {
    static const SharedMaterial material = GhostMaterial();
    Object& ghost = item.Owner().AddChild("Hologram");
    auto& hologram = ghost.Add<Hologram>();
    hologram.HologramSO = &PreviewColors;
    hologram.Material_Hologram = material;
    hologram.Default_Obj = CopyShown(ShellOf(*item.Default_Obj), ghost);
    if (Object* onGrill = item.Owner().TryFind("OnGrill_Obj")) hologram.OnGrill_Obj = CopyShown(*onGrill, ghost);
    hologram.ApplyHologram();
}

}  // namespace

void Outline(Base_InteractiveItem& item, Object& shape) {
    item.List_ObjectsToOutline.push_back(shape);
    item.AddOutlinable();
    item.UpdateOutlinableObjects();
}

AudioSource& AddSound(Object& object, std::string_view clip) {
    auto& source = clip.empty() ? object.Add<AudioSource>() : object.Add<AudioSource>(clip);
    source.IsSpatial = true;
    // The clip's name decides: "kitchen/fryer_sizzle_loop" repeats, "kitchen/soda_button" plays
    // once. An empty name gives a source without a clip that does not loop.
    source.Loops = clip.ends_with("_loop");
    return source;
}

void SetUpItem(Base_Grab& item, ItemType kind, std::string_view model) {
    Object& object = AddModel(item.Owner(), fmt::format("items/{}", model));
    item.ItemType = kind;
    item.Default_Obj = object.Find("Default_Obj");
    // A model may lack this look and the two after it, and the field is then null.
    item.Grab_Obj = object.TryFind("Grab_Obj");
    item.Dressed_Obj = object.TryFind("Dressed_Obj");
    item.Served_Obj = object.TryFind("Served_Obj");
    if (!object.Get<Collider>()) item.AddTriggerAndCollisionCollider();
    item.AddRigidbody();
    item.AddAudioSource();
    Outline(item, object);
    ApplySettings(item, Data::Load("items")[model]);
    // A burger has no look of its own, and borrows its box's preview.
    if (!item.Outlinable->Targets.empty()) AddSurfacePreview(item);
}

Object& MakePreview(Object& object) {
    static const SharedMaterial material = GhostMaterial();
    // Changes the object itself, so pass a copy or a part that is meant to be nothing but a
    // preview. It is left hidden, for the caller to show.
    for (MeshRenderer* renderer : object.GetAllBelow<MeshRenderer>()) renderer->Material = material;
    object.SetActive(false);
    return object;
}

Object& AddPreviewOf(Object& part) { return MakePreview(CopyShown(part, *part.Parent())); }

Object& AddLook(Object& parent, std::string_view model, std::string_view look) {
    Object& sample = AddModel(Object::Create("Sample"), fmt::format("items/{}", model));
    Object& copy = CopyShown(ShellOf(sample.Find(look)), parent);
    // The copy hangs under parent, so it outlives the sample.
    sample.Destroy();
    return copy;
}

Object& AddPreview(Object& parent, std::string_view model, std::string_view look) {
    return MakePreview(AddLook(parent, model, look));
}

Object& PoseOf(Object& slotNode) {
    // Without a "Pose" child the slot's own node serves.
    Object* pose = slotNode.TryFind("Pose");
    return pose ? *pose : slotNode;
}

}  // namespace scenes
