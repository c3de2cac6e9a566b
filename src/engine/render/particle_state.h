#pragma once

#include "engine/render/geometry.h"
#include "engine/render/particles.h"
#include "engine/scene/random.h"

namespace engine {

class Data;

/// One kind of sprite in an effect. A Vec2 is a range to draw from; lengths are metres and times seconds.
struct SprayKind {
    explicit SprayKind(const Data& data);

    const Texture* Picture;
    /// Per second while playing, and at once on each Play.
    float Rate;
    int Burst;
    /// The size of the box they start in, and its centre from the object.
    Vec3 Box;
    Vec3 Offset;
    /// Degrees that their direction may stray from straight up.
    float Spread;
    Vec2 Life;
    Vec2 Speed;
    Vec2 Size;
    /// The final size over the first.
    float Growth;
    float Gravity;
    float Drag;
    /// Degrees per second at most, in the picture's plane and across it.
    float Spin;
    float Flutter;
    /// The fractions of its life in which a sprite appears and vanishes.
    Vec2 Fade;
    bool Glows;
    std::vector<Color> Colors;
};

struct Spray {
    struct Particle {
        Vec3 Position;
        Vec3 Velocity;
        Color Tint;
        float Size;
        float Angle;
        float Spin;
        float Life;
        float Age = 0;
    };

    void Emit(const Object& source, Generator& random);
    void Advance(float seconds);
    void AddTo(Geometry& geometry, const Quat& facing, const Light& light) const;

    const SprayKind* Kind;
    std::vector<Particle> Particles;
    /// Sprites owed, with the fraction carried from frame to frame.
    float Due = 0;
};

struct ParticleEffect::State {
    std::vector<Spray> Sprays;
    Generator Random;
    bool IsEmitting = false;
};

}  // namespace engine
