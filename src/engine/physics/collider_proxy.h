#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/collider_shape.h"

namespace engine {

/// What physics keeps of a running collider.
struct ColliderProxy {
    Object* Owner = nullptr;
    engine::Layer Layer{};
    bool IsTrigger = false;
    /// A solid of a rigid body or a mover: what triggers notice.
    bool IsVisitor = false;
    /// Moved by Bullet, as part of its object's body.
    bool IsDynamic = false;
    /// Since triggers last looked.
    bool HasMoved = false;
    unsigned PoseVersion = 0;
    engine::Bounds Bounds;
    ColliderShape Shape;
    engine::Collider* Collider = nullptr;
    /// Rises in the order of enabling: what is sorted by, never the address.
    unsigned Serial = 0;

    static ColliderProxy& Of(const engine::Collider& collider) { return *collider.proxy_; }
};

}  // namespace engine
