#pragma once

#include <memory>
#include <vector>

#include "engine/render/light_volume.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/prelude.h"

namespace game {

using SharedPropertyBlock = std::shared_ptr<const PropertyBlock>;

/// On an object with a LightVolume and a trigger: hands the volume's light to the receivers that enter.
class CustomLightVolumeTrigger final : public Component {
public:
    /// Whether the volume moves.
    bool movable = false;

    void UpdateBounds();

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Ref<LightVolume> vol;
    std::shared_ptr<PropertyBlock> mb;
};

/// Lights a moving thing by the volume it entered last, until it has left them all.
class CustomLightVolumeReceiver final : public Component {
public:
    bool forceUsage = false;
    bool UseDebugLog = false;
    std::vector<Ref<Object>> List_ObjectsToGetRenderers;
    std::vector<Ref<MeshRenderer>> renderers;
    /// How many volumes it is inside.
    int enterCounter = 0;
    Ref<CustomLightVolumeTrigger> movableTrigger;

    void SetPropertyBlock(SharedPropertyBlock block);
    void GetAllRenderers();
    void GetRenderersOnlyFromList();

    void OnCreate() override;
    void OnLateFrame() override;

private:
    SharedPropertyBlock current;
};

}  // namespace game
