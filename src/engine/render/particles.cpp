/*
 * Simulates sprite effects and builds their geometry. An effect owns one spray for each kind in
 * its loaded data, and the kinds are shared by pointer. Playing only raises what a spray owes; the
 * next animation step moves the live particles and then turns each whole unit owed into a new one.
 * Building the geometry reads the particles without changing them and appends a quad for each.
 */
#include "engine/render/particle_state.h"
#include "engine/render/render_system.h"
#include "engine/scene/time.h"
#include "engine/storage/assets.h"
#include "engine/storage/data.h"

namespace engine {
namespace {

const std::vector<SprayKind>& LoadEffect(std::string_view name) {
    static AssetCache<std::vector<SprayKind>> effects;
    return effects.Get(name, [&] {
        auto kinds = std::make_unique<std::vector<SprayKind>>();
        for (const Data& spray : Data::Load("particles")[name].Items()) kinds->emplace_back(spray);
        return kinds;
    });
}

}  // namespace

// Fade is held at 1e-3 or more because AddTo divides by both of its parts.
SprayKind::SprayKind(const Data& data)
    : Picture(LoadTexture(data["picture"].AsString())),
      Rate(data.FloatOr("rate", 0)),
      Burst(data.IntOr("burst", 0)),
      Box(data["box"].AsVec3()),
      Offset(0, data.FloatOr("height", 0), 0),
      Spread(data["spread"].AsFloat()),
      Life(data["life"].AsVec2()),
      Speed(data["speed"].AsVec2()),
      Size(data["size"].AsVec2()),
      Growth(data.FloatOr("growth", 1)),
      Gravity(data.FloatOr("gravity", 0)),
      Drag(data.FloatOr("drag", 0)),
      Spin(data.FloatOr("spin", 0)),
      Flutter(data.FloatOr("flutter", 0)),
      Fade(glm::max(data["fade"].AsVec2(), 1e-3f)),
      Glows(data.BoolOr("glows", false)) {
    for (const Data& color : data["colors"].Items()) Colors.push_back(color.AsColor());
    // Emit picks a colour for each particle, so there must be at least one.
    if (Colors.empty()) data["colors"].Fail("is empty");
}

void Spray::Emit(const Object& source, Generator& random) {
    const auto within = [&](Vec2 range) { return random.Float(range.x, range.y); };
    // The fraction stays owed: a Due of 2.4 makes two particles and leaves 0.4 for later frames.
    for (; Due >= 1; --Due) {
        const Vec3 start{within({-0.5f, 0.5f}), within({-0.5f, 0.5f}), within({-0.5f, 0.5f})};
        // Without the square root the headings would crowd round the middle. With a Spread of 20,
        // a draw of 0.25 tilts by 10 degrees, so a quarter of the sprites fall within half the
        // angle.
        const Vec3 heading{Kind->Spread * std::sqrt(within({0, 1})), within({0, 360}), 0};
        // The box turns with the object, but Offset and the heading do not. Positions are in the
        // world, so sprites already out do not follow the object.
        Particles.push_back({.Position = source.Position() + Kind->Offset + source.Rotation() * (start * Kind->Box),
                             .Velocity = Euler(heading) * axis::Up * within(Kind->Speed),
                             .Tint = random.Pick(Kind->Colors),
                             .Size = within(Kind->Size),
                             .Angle = Kind->Spin > 0 ? within({0, 360}) : 0,
                             .Spin = within({-Kind->Spin, Kind->Spin}),
                             .Life = within(Kind->Life)});
    }
}

void Spray::Advance(float seconds) {
    for (Particle& particle : Particles) {
        particle.Velocity += (axis::Down * Kind->Gravity - particle.Velocity * Kind->Drag) * seconds;
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
        particle.Age += seconds;
    }
    // Dropping them at their full age keeps the lived fraction in AddTo below 1.
    std::erase_if(Particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
}

void Spray::AddTo(Geometry& geometry, const Quat& facing, const Light& light) const {
    const Vec3 brightness = Kind->Glows ? Vec3(1) : ToVec3(light.Up + light.Side) * 0.5f;
    for (const Particle& particle : Particles) {
        const float lived = particle.Age / particle.Life;
        // Rises over the first part of the life and falls over the last. With a Fade of (0.1,
        // 0.5), opacity is 0.5 both at 0.05 and at 0.75 of the life.
        const float opacity = Clamp01(std::min(lived / Kind->Fade.x, (1 - lived) / Kind->Fade.y));
        const auto tint = PackColor(particle.Tint * Color(brightness, opacity));
        const float size = particle.Size * Lerp(1.0f, Kind->Growth, lived);
        // The cosine of this angle squeezes the quad's height, which looks like tumbling. Adding
        // the spin sets sprites of different spins out of step.
        const float flip = Kind->Flutter > 0 ? particle.Age * Kind->Flutter + particle.Spin : 0;
        const Quat turn = facing * Euler(0, 0, particle.Angle);
        const Vec3 right = turn * axis::Right * size, up = turn * axis::Up * size * std::cos(glm::radians(flip));
        // Indices count from the start of the shared geometry, so this is taken before the corners
        // are added.
        const auto first = std::uint32_t(geometry.Vertices.size());
        for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            const Vec3 corner = particle.Position + right * (uv.x - 0.5f) + up * (0.5f - uv.y);
            geometry.Vertices.push_back({.Position = corner, .Tint = tint, .Uv = uv});
        }
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) geometry.Indices.push_back(first + corner);
    }
}

ParticleEffect::ParticleEffect(std::string_view effect) : state_(std::make_unique<State>()) {
    // Each effect takes a fresh seed, so that two of the same name do not spray alike.
    state_->Random = Generator(RenderSystem::Get().NextDecorationSeed++);
    // The spray keeps a pointer into the cached kinds, which must stay where they are while the
    // effect lives.
    for (const SprayKind& kind : LoadEffect(effect)) state_->Sprays.push_back({&kind});
}

// Defined where State is complete, as unique_ptr needs that to delete it.
ParticleEffect::~ParticleEffect() = default;

// Bursts add up if this is called again before the next OnAnimate, which is what makes the
// particles.
void ParticleEffect::Play() {
    for (Spray& spray : state_->Sprays) {
        spray.Due += float(spray.Kind->Burst);
        state_->IsEmitting |= spray.Kind->Rate > 0;
    }
}

void ParticleEffect::Stop() {
    state_->IsEmitting = false;
    for (Spray& spray : state_->Sprays) spray.Due = 0;
}

bool ParticleEffect::IsPlaying() const {
    const auto isBursting = [](const Spray& spray) {
        // Due counts too, so that a burst is already playing between Play and the first OnAnimate.
        return spray.Kind->Rate == 0 && (spray.Due >= 1 || !spray.Particles.empty());
    };
    return state_->IsEmitting || std::ranges::any_of(state_->Sprays, isBursting);
}

void ParticleEffect::OnEnable() { RenderSystem::Get().ParticleEffects.push_back(this); }

void ParticleEffect::OnDisable() {
    std::erase(RenderSystem::Get().ParticleEffects, this);
    Stop();
    for (Spray& spray : state_->Sprays) spray.Particles.clear();
}

void ParticleEffect::OnAnimate() {
    for (Spray& spray : state_->Sprays) {
        if (state_->IsEmitting) spray.Due += spray.Kind->Rate * time::Delta();
        spray.Advance(time::Delta());
        // Emitting after advancing leaves new sprites at age 0 where they start. It runs even when
        // IsEmitting is false, since a burst owes sprites without it.
        spray.Emit(Owner(), state_->Random);
    }
}

}  // namespace engine
