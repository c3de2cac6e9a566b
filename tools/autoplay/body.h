#pragma once

#include <span>

#include "autoplay/floor_plan.h"
#include "autoplay/hands.h"

namespace game {
class Base_InteractiveItem;
}

namespace autoplay {

/// Where the player's eye is above the feet.
inline constexpr float StandingEye = 1.62f;
inline constexpr float CrouchingEye = 0.82f;

/// The player in the restaurant, worked by the hands: finds where to stand, walks there, and aims.
class Body {
public:
    explicit Body(Hands& hands) : hands(hands) {}

    /// Raised when the crosshair has come to rest on what was aimed at.
    std::function<void(const Object&)> OnAimed;

    /// Along the shortest way on this floor, to the nearest place there is to stand.
    void WalkTo(Vec3 point);
    /// Straight ahead, until the condition holds: for what happens on stepping somewhere.
    void WalkInto(Vec3 point, const std::function<bool()>& hasArrived);
    void LookAt(Vec3 point);
    void SetCrouching(bool isCrouching);

    /// Walks to where it is within reach, crouching if need be, and puts the crosshair on it.
    void Aim(const Base_InteractiveItem& target);
    void Use(const Base_InteractiveItem& target);
    /// Puts the held item down on a free patch of that object's top.
    void PutDownOn(const Object& surface);
    bool TryPutDownOn(const Object& surface);
    /// On the surface at or just below that point.
    bool TryPutDownAt(Vec3 point);

    /// Whether there is anywhere to aim at it from.
    bool CanReach(const Base_InteractiveItem& target);

private:
    /// A place to stand, and a point to look at from there.
    struct Stance {
        Vec3 Feet, Point;
        bool IsCrouching;
    };

    /// The ways to get the crosshair onto the object at one of those points, the nearest first.
    std::vector<Stance> FindStances(const Object& object, std::span<const Vec3> points);
    void Take(const Stance& stance);
    void Walk(Vec3 goal, std::optional<Vec3> watched);
    /// False when it comes up against something.
    bool Follow(const std::vector<Vec3>& way, std::optional<Vec3> watched);
    /// Turns a frame's worth; returns the degrees by which the view is off.
    float TurnTowards(Vec3 point);
    void SteerTowards(Vec3 point);

    Hands& hands;
    FloorPlan floor;
};

}  // namespace autoplay
