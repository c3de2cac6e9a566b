/*
 * Passes baked light from volumes to the renderers of things that move through them. Each trigger
 * builds one property block, and its receivers hold that same block rather than copies. A receiver
 * counts the volumes it is in and gets the shared empty block when the count returns to zero.
 */
#include "game/player/light_volume_receiver.h"

#include "engine/physics/collider.h"
#include "engine/platform/log.h"

namespace game {
namespace {

const SharedPropertyBlock mbEmpty = std::make_shared<PropertyBlock>();
const int mVolumeMin = PropertyId("_VolumeMin");
const int mVolumeInvSize = PropertyId("_VolumeInvSize");

}  // namespace

void CustomLightVolumeTrigger::OnCreate() {
    vol = Owner().Require<LightVolume>();
    mb = std::make_shared<PropertyBlock>();
    const auto& textures = vol->BakedTextures();
    for (std::size_t i = 0; i < textures.size(); ++i) {
        mb->SetTexture(PropertyId(fmt::format("_Volume{}", i)), textures[i]);
    }
    UpdateBounds();
}

void CustomLightVolumeTrigger::UpdateBounds() {
    // The volume has to recompute its bounds before they are read. Writing into the existing block
    // is enough for receivers to share the new values.
    vol->UpdateBounds();
    mb->SetVector(mVolumeMin, Vec4(vol->WorldBounds().Min, 0));
    mb->SetVector(mVolumeInvSize, Vec4(vol->InverseSize(), 0));
}

void CustomLightVolumeTrigger::OnTriggerEnter(Collider& other) {
    auto* receiver = other.Owner().Get<CustomLightVolumeReceiver>();
    if (!receiver) return;
    // Counting handles overlap: enter A (1), enter B (2), leave A (1) keeps B's light, and leaving
    // B (0) clears it.
    ++receiver->enterCounter;
    // Entering a fixed volume resets this to null, which ends the per-frame refresh in
    // OnLateFrame.
    receiver->movableTrigger = movable ? this : nullptr;
    receiver->SetPropertyBlock(mb);
}

void CustomLightVolumeTrigger::OnTriggerExit(Collider& other) {
    auto* receiver = other.Owner().Get<CustomLightVolumeReceiver>();
    if (receiver && --receiver->enterCounter == 0) receiver->SetPropertyBlock(mbEmpty);
}

void CustomLightVolumeReceiver::OnCreate() {
    if (forceUsage) SetPropertyBlock(std::make_shared<PropertyBlock>());
}

void CustomLightVolumeReceiver::SetPropertyBlock(SharedPropertyBlock block) {
    // Collects renderers on first use only, so a list already filled by GetRenderersOnlyFromList
    // is respected. Meshes added later need a new collecting call.
    if (renderers.empty()) GetAllRenderers();
    for (MeshRenderer* renderer : renderers) {
        if (renderer) renderer->Properties = block;
    }
    // Moved only after the loop, which still copies the pointer for each renderer.
    current = std::move(block);
    if (UseDebugLog) log::Debug("Light volume set on {}", Owner().Name);
}

void CustomLightVolumeReceiver::GetAllRenderers() {
    renderers.clear();
    for (MeshRenderer* renderer : Owner().GetAllBelow<MeshRenderer>()) {
        // Objects with "Quad" in their name are never lit by the volumes.
        if (renderer->Owner().Name.find("Quad") == std::string::npos) renderers.push_back(renderer);
    }
}

void CustomLightVolumeReceiver::GetRenderersOnlyFromList() {
    renderers.clear();
    for (Object* object : List_ObjectsToGetRenderers) {
        if (!object) continue;
        for (MeshRenderer* renderer : object->GetAllBelow<MeshRenderer>()) renderers.push_back(renderer);
    }
}

void CustomLightVolumeReceiver::OnLateFrame() {
    if (!movableTrigger) return;
    movableTrigger->UpdateBounds();
    SetPropertyBlock(current);
}

}  // namespace game
