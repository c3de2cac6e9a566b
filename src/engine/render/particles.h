#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/object.h"

namespace engine {

/// Sprites that spray from its object, as the named entry of assets/data/particles.json describes.
class ParticleEffect final : public Component {
public:
    explicit ParticleEffect(std::string_view effect);
    ~ParticleEffect() override;

    void Play();
    /// Stops emitting; live particles fade as they would. Deactivating the object clears them too.
    void Stop();
    /// Until Stop for an effect that keeps emitting; for a burst, until its last particle has gone.
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;

    struct State;
    /// For the renderer.
    const State& Particles() const { return *state_; }

private:
    std::unique_ptr<State> state_;
};

}  // namespace engine
