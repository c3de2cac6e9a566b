#include "engine/physics/physics_system.h"

namespace engine {
namespace {

/// Of the radius: so short that no piece of a move takes the capsule's axis into a wall.
constexpr float LongestPiece = 1.0f / 3;
/// The upward share of the normal of the steepest ground.
constexpr float GroundNormal = 0.7f;
/// Gaps and overlaps below this are touches.
constexpr float Touch = 0.001f;
constexpr int MostPushes = 8;

/// The sideways move that undoes an overlap.
Vec3 PushAside(const ShapeHit& contact) {
    const Vec3 flat{contact.Normal.x, 0, contact.Normal.z};
    return flat * (-contact.Distance / std::max(SquaredLength(flat), 0.01f));
}

/// How far a ball must rise to clear the point it overlaps. Rising, it never slides off a slope or an edge.
float RiseOver(const ShapeHit& contact, float radius) {
    const float distance = radius + contact.Distance;
    const float squaredAside = distance > 0 ? distance * distance * (1 - contact.Normal.y * contact.Normal.y) : 0;
    return std::sqrt(radius * radius - squaredAside) - distance * contact.Normal.y;
}

}  // namespace

void CharacterMover::Move(Vec3 motion) {
    if (!IsRunning()) return;
    ColliderShape capsule = WorldShape();
    const Vec3 offset = capsule.Center - Owner().Position();

    // A capsule that has grown downward starts with its feet where they were, and sinks from there if it can.
    const float feetOffset = offset.y - capsule.HalfSize.y - capsule.Radius;
    const float growth = std::max(0.0f, std::exchange(feetOffset_, feetOffset) - feetOffset);
    capsule.Center.y += growth;
    motion.y -= growth;

    const float length = glm::length(motion);
    nearby_.clear();
    PhysicsSystem::Get().ForEachNear(Grown(capsule.WorldBounds(), Vec3(length + capsule.Radius)),
                                     {Layer::Default, Layer::Character}, Triggers::Ignore,
                                     [this](const ColliderProxy& proxy) {
                                         if (proxy.Owner != &Owner()) nearby_.push_back(&proxy);
                                     });

    const Vec3 start = Owner().Position() + offset;
    const int pieces = 1 + int(length / (capsule.Radius * LongestPiece));
    for (int i = 0; i < pieces; ++i) Advance(capsule, motion / float(pieces));
    if (SquaredLength(capsule.Center - start) > 1e-12f) Owner().SetPosition(capsule.Center - offset);
}

void CharacterMover::Advance(ColliderShape& capsule, Vec3 motion) {
    const ColliderShape before = capsule;
    capsule.Center += motion;

    // People push first and only so far, which leaves walls the last word.
    Vec3 shove{};
    for (const ColliderProxy* person : nearby_) {
        if (person->Layer != Layer::Character) continue;
        const ShapeHit contact = Separation(capsule, person->Shape);
        if (contact.Distance < 0) shove += PushAside(contact);
    }
    const float longest = capsule.Radius * LongestPiece;
    capsule.Center += shove * (longest / std::max(longest, glm::length(shove)));

    isGrounded_ = false;
    float depth = Infinity;
    for (int i = 0; i < MostPushes && depth > Touch / 10; ++i) depth = LeaveDeepestSolid(capsule);
    if (depth <= Touch) return;

    // Wedged in a gap too narrow for it: it stays where it was, unless that was no better.
    ColliderShape stayed = before;
    if (LeaveDeepestSolid(stayed) < depth - Touch / 100) capsule = before;
}

float CharacterMover::LeaveDeepestSolid(ColliderShape& capsule) {
    // The deepest first: once out of that, the seams and edges beside it no longer touch.
    ShapeHit deepest{Touch, {}};
    bool deepestIsGround = false;
    float support = -Infinity;
    const Bounds reach = Grown(capsule.WorldBounds(), Vec3(Touch));
    for (const ColliderProxy* solid : nearby_) {
        if (solid->Layer == Layer::Character || !Overlap(reach, solid->Bounds)) continue;
        const ShapeHit contact = Separation(capsule, solid->Shape);
        if (contact.Distance >= Touch) continue;
        const bool isStep = contact.Normal.y > 0.05f && solid->Bounds.Max.y <= groundHeight_ + StepHeight + Touch;
        const bool isGround = isStep || contact.Normal.y > GroundNormal;
        if (isGround) {
            const float ballHeight = capsule.Center.y - capsule.HalfSize.y;
            support = std::max(support, ballHeight - contact.Normal.y * (capsule.Radius + contact.Distance));
        }
        if (contact.Distance >= deepest.Distance) continue;
        deepest = contact;
        deepestIsGround = isGround;
    }
    if (support > -Infinity) {
        isGrounded_ = true;
        groundHeight_ = support;
    }

    if (deepest.Distance >= 0) return 0;
    if (deepestIsGround) {
        capsule.Center.y += RiseOver(deepest, capsule.Radius);
    } else if (deepest.Normal.y < -GroundNormal) {
        capsule.Center -= deepest.Normal * deepest.Distance;
    } else {
        capsule.Center += PushAside(deepest);
    }
    return -deepest.Distance;
}

}  // namespace engine
