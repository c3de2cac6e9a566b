#pragma once

#include "game/core/prelude.h"

namespace engine {
struct AudioClip;
class AudioSource;
class Image;
class VirtualCamera;
}  // namespace engine

namespace game {

/// Narrows the player's view at the press of a button, and slows the look pad to match.
class ZoomManager : public Component {
public:
    static inline Ref<ZoomManager> instance;

    bool UseZoom = true;
    Ref<VirtualCamera> PlayerCam_VirtualCamComponent;
    Ref<Image> EyeIcon;
    const AudioClip* Audio_ZoomIn = nullptr;
    const AudioClip* Audio_ZoomOut = nullptr;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void OnClick_Zoom();
    void ZoomIn();
    void ZoomOut();
    void EnableDisableZoom(bool Enable);
    bool GetIsZoomedIn() const { return isZoomedIn; }
    float GetNormalFOV() const { return NormalFOV; }

private:
    void SetZoom(bool isIn);

    Ref<engine::AudioSource> AudioSource;
    bool canZoom = false;
    bool isZoomedIn = false;
    float NormalFOV = 65;
};

}  // namespace game
