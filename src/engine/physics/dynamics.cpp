/*
 * Mirrors the engine's colliders and rigid bodies in a Bullet world. For each physics step,
 * BeginStep carries changes made by code into Bullet and chooses a number of slices, Advance runs
 * once per slice and writes poses and velocities back to the objects, and Collisions turns
 * Bullet's contacts into sorted pairs. Interpolate then shows poses between the start and the end
 * of the step. BeginStep has to run before Advance, because it builds the Bullet bodies that
 * Advance uses unchecked. Obstacles and bodies share the base Solid, which the user pointer of
 * each Bullet object leads back to.
 */
#include "engine/physics/dynamics.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <glm/common.hpp>

#include "engine/physics/physics.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr float Gravity = 9.81f;
/// Bullet multiplies those of the two surfaces.
constexpr float Friction = 0.8f;
// Multiplied as well: two surfaces give back 0.4 * 0.4 = 0.16 of the approach speed.
constexpr float Restitution = 0.4f;
/// A slice of cheese spins and jitters less when it turns like something bigger.
constexpr float InertiaScale = 2;
// A flatter box is thickened to this in Bullet. KeepCenterOutOfWalls also uses it as the overlap
// that keeps a body touching a wall.
constexpr float ThinnestHalf = 0.002f;
/// A step is sliced so that nothing travels much further than this at once.
constexpr float LongestTravel = 0.03f;
constexpr int FewestSlices = 2;
constexpr int MostSlices = 12;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Quat takes w first, btQuaternion takes it last.
Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
btTransform ToBullet(Vec3 position, const Quat& q) { return btTransform({q.x, q.y, q.z, q.w}, ToBullet(position)); }

std::unique_ptr<btCollisionShape> ToBullet(const ColliderShape& shape) {
    // Bullet measures a capsule's height between the centres of its two end spheres, so Radius
    // comes on top at both ends.
    if (!shape.IsBox()) return std::make_unique<btCapsuleShape>(shape.Radius, 2 * shape.HalfSize.y);
    return std::make_unique<btBoxShape>(ToBullet(glm::max(shape.HalfSize, ThinnestHalf)));
}

// Centre and rotation are left out, so that a solid that merely moves keeps its Bullet shape. The
// 1e-10 applies to a squared length and so means 1e-5, as for the radius.
bool HaveSameSize(const ColliderShape& a, const ColliderShape& b) {
    return SquaredLength(a.HalfSize - b.HalfSize) < 1e-10f && std::abs(a.Radius - b.Radius) < 1e-5f;
}

/// Bullet's filter bits: one for each layer among bodies, and one more for each among obstacles.
int BodyBit(Layer layer) { return 1 << int(layer); }
// A layer numbered 3 has bit 3 among bodies and bit 11 among obstacles. Layers must stay below 8,
// or body bits would run into the obstacle bits and out of AllBodies.
int ObstacleBit(Layer layer) { return BodyBit(layer) << 8; }
constexpr int AllBodies = 0xFF;

// Players and items pass through each other, both as bodies and as obstacles. The other layers
// filter nothing out.
int MaskOf(Layer layer) {
    if (layer != Layer::Player && layer != Layer::Item) return ~0;
    const Layer passed = layer == Layer::Player ? Layer::Item : Layer::Player;
    return ~(BodyBit(passed) | ObstacleBit(passed));
}

/// What Bullet's objects point back to.
struct Solid {
    const ColliderProxy* Proxy = nullptr;
    // Velocity at the start of the slice, since by the time Collisions runs the solver has already
    // changed it. It stays zero for obstacles.
    Vec3 VelocityBefore{};
};

void SetUp(btCollisionObject& object, Solid& solid) {
    object.setFriction(Friction);
    object.setRestitution(Restitution);
    // Stored as a Solid pointer, not as one to the derived type, because Collisions casts the void
    // pointer back to exactly that.
    object.setUserPointer(&solid);
}

std::optional<RayHit> FirstWall(const Ray& ray, float length) {
    const auto hit = physics::Raycast(ray, length, {Layer::Default}, Triggers::Ignore);
    return hit && !ColliderProxy::Of(*hit->Collider).IsDynamic ? hit : std::nullopt;
}

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    // Bullet allocates these pools up front and turns to the heap when one is full, so the sizes
    // are no hard limits.
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

}  // namespace

struct Dynamics::Simulation {
    btDefaultCollisionConfiguration Configuration{SmallPools()};
    btCollisionDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Solver;
    // Declared last, and so destroyed first, because it keeps pointers to the four members above.
    btDiscreteDynamicsWorld World{&Dispatcher, &Broadphase, &Solver, &Configuration};
};

struct Dynamics::Obstacle : Solid {
    btCollisionWorld& World;
    ColliderShape Shape;
    std::unique_ptr<btCollisionShape> BulletShape;
    btCollisionObject Collision;

    Obstacle(btCollisionWorld& world, const ColliderProxy& proxy)
        : Solid{&proxy}, World(world), Shape(proxy.Shape), BulletShape(ToBullet(Shape)) {
        SetUp(Collision, *this);
        Collision.setCollisionShape(BulletShape.get());
        Collision.setWorldTransform(ToBullet(Shape.Center, Shape.Rotation));
        // Bullet skips pairs in which neither object is active. An active obstacle would keep the
        // contacts of sleeping bodies being computed.
        Collision.setActivationState(ISLAND_SLEEPING);
        // Masking with AllBodies keeps obstacles from being paired with each other.
        World.addCollisionObject(&Collision, ObstacleBit(proxy.Layer), MaskOf(proxy.Layer) & AllBodies);
    }
    ~Obstacle() { World.removeCollisionObject(&Collision); }
};

struct Dynamics::Body : Solid {
    btDynamicsWorld& World;
    RigidBody& Source;
    Object& Owner = Source.Owner();
    std::vector<ColliderProxy*> Solids;

    /// What Rigid was built from. It is built at the first step that needs it.
    std::vector<ColliderShape> Shapes;
    std::vector<std::unique_ptr<btCollisionShape>> BulletShapes;
    std::unique_ptr<btCompoundShape> Compound;
    std::unique_ptr<btRigidBody> Rigid;
    /// From the object to the centre of mass, along the object's axes.
    Vec3 MassOffset{};

    btTransform BeforeStep;
    Vec3 CenterBefore{};
    // Whether Bullet had it active after the latest slice. Interpolate leaves the others alone.
    bool IsMoving = false;
    btTransform RestPose = btTransform::getIdentity();
    float SecondsStayed = 0;
    /// The pose last given to the object. Any other was set by code.
    Vec3 ShownPosition{};
    Quat ShownRotation = NoRotation;
    unsigned ShownVersion = 0;

    Body(btDynamicsWorld& world, RigidBody& source) : World(world), Source(source) {}
    ~Body() { Dismantle(); }

    void Dismantle() {
        if (Rigid) World.removeRigidBody(Rigid.get());
        Rigid.reset();
    }

    // The centre of mass is the plain average of the solids' centres, whatever their sizes. For an
    // unturned object at x = 0 with solids at 0 and 1, it lies at 0.5, and the children sit at
    // -0.5 and 0.5 around it. Without solids it is the object's own position.
    void BuildShape() {
        Vec3 center = Solids.empty() ? Owner.Position() : Vec3();
        for (const ColliderProxy* solid : Solids) center += solid->Shape.Center / float(Solids.size());
        const Quat toLocal = glm::conjugate(Owner.Rotation());
        MassOffset = toLocal * (center - Owner.Position());

        Compound = std::make_unique<btCompoundShape>(false);
        Shapes.clear();
        BulletShapes.clear();
        for (const ColliderProxy* solid : Solids) {
            const ColliderShape& shape = Shapes.emplace_back(solid->Shape);
            Compound->addChildShape(ToBullet(toLocal * (shape.Center - center), NoRotation),
                                    BulletShapes.emplace_back(ToBullet(shape)).get());
        }
    }

    void Build() {
        // Spin lives only in Rigid, so it is carried over by hand. The linear velocity comes back
        // from Source, where Advance keeps it.
        const btVector3 spin = Rigid ? Rigid->getAngularVelocity() : btVector3(0, 0, 0);
        // Has to precede BuildShape, which frees the compound that the old Rigid still points to.
        Dismantle();
        BuildShape();
        Proxy = Solids.empty() ? nullptr : Solids.front();

        btVector3 inertia(0, 0, 0);
        // Zero inertia means to Bullet that the body cannot be turned. The scale affects inertia
        // alone: the body below gets its true mass.
        if (Proxy && !Source.FreezesRotation) Compound->calculateLocalInertia(Source.Mass * InertiaScale, inertia);
        // A body without inertia about some axis, held still or weightless, has no rolling friction either: Bullet
        // divides the impulse that resists rolling by the two bodies' inverse inertia, and against another that
        // cannot turn it made both poses NaN at the first contact.
        const bool turns = std::isfinite(inertia.x() + inertia.y() + inertia.z()) && inertia.x() > 0 &&
                           inertia.y() > 0 && inertia.z() > 0;
        Rigid = std::make_unique<btRigidBody>(Source.Mass, nullptr, Compound.get(), inertia);
        SetUp(*Rigid, *this);
        Rigid->setDamping(0.02f, 0.5f);
        // Proxy cannot be null here, since without one the inertia stays zero and turns is false.
        if (turns) Rigid->setRollingFriction(0.1f * Proxy->Shape.Radius);
        // Otherwise adding the body to the world would give it the world's gravity. TakeChanges
        // sets gravity for each body instead.
        Rigid->setFlags(BT_DISABLE_WORLD_GRAVITY);
        Rigid->setLinearVelocity(ToBullet(Source.velocity_));
        Rigid->setAngularVelocity(spin);
        // Comes before addRigidBody, so that the body enters the broadphase with its real bounds.
        TakeObjectPose();
        World.addRigidBody(Rigid.get(), BodyBit(Owner.GetLayer()), MaskOf(Owner.GetLayer()));
    }

    void TakeObjectPose() {
        Rigid->setCenterOfMassTransform(ToBullet(Owner.Position() + Owner.Rotation() * MassOffset, Owner.Rotation()));
        Rigid->activate();
        NoteShownPose();
    }

    void NoteShownPose() {
        ShownPosition = Owner.Position();
        ShownRotation = Owner.Rotation();
        ShownVersion = Owner.PoseVersion();
    }

    // The version is a cheap first test, and the pose decides. The dot product is the cosine of
    // half the angle between the rotations, so 0.999999 tolerates about 0.16 degrees; abs is
    // needed because q and -q are the same rotation.
    bool WasMovedByCode() const {
        return ShownVersion != Owner.PoseVersion() && (SquaredLength(Owner.Position() - ShownPosition) > 1e-9f ||
                                                       std::abs(glm::dot(Owner.Rotation(), ShownRotation)) < 0.999999f);
    }

    void TakeChanges() {
        // Comes first, as everything below needs Rigid. A changed count or size of solids forces a
        // rebuild.
        if (!Rigid || !std::ranges::equal(Shapes, Solids, HaveSameSize, {}, &ColliderProxy::Shape)) Build();
        if (WasMovedByCode()) TakeObjectPose();
        if (std::exchange(Source.wasPushed_, false)) {
            Rigid->setLinearVelocity(ToBullet(Source.velocity_));
            // Bullet does not move a sleeping body, whatever velocity it is given.
            Rigid->activate();
        }
        Rigid->setGravity({0, Source.UsesGravity ? -Gravity : 0, 0});
    }

    // Undoes the offset that TakeObjectPose adds. Interpolated poses pass through here too, so the
    // object may differ from Rigid without counting as moved by code.
    void Show(const btVector3& center, const btQuaternion& turn) {
        const Quat rotation = FromBullet(turn);
        Owner.SetPose(FromBullet(center) - rotation * MassOffset, rotation);
        NoteShownPose();
    }

    /// Contacts push a body out by the nearest face, which is the right one only while its centre stays outside.
    /// One whose centre has got in is put back against the face it came through.
    void KeepCenterOutOfWalls() {
        btTransform& pose = Rigid->getWorldTransform();
        const Vec3 travel = FromBullet(pose.getOrigin()) - CenterBefore;
        // Travel under 0.0001 is ignored, and a body without solids has nothing to keep out.
        if (!Proxy || SquaredLength(travel) < 1e-8f) return;
        const auto wall = FirstWall({CenterBefore, travel}, glm::length(travel));
        if (!wall) return;

        // How far the first solid extends from its centre along the wall's normal: a box of half
        // size (0.1, 0.02, 0.05) reaches 0.02 when it lies flat and 0.1 when it stands on its x
        // side.
        const Vec3 localNormal = glm::conjugate(FromBullet(Rigid->getOrientation())) * wall->Normal;
        float reach = glm::dot(glm::abs(localNormal), Proxy->Shape.HalfSize) + Proxy->Shape.Radius;
        // Starts slightly in front of the wall, so that the ray outward does not begin on its
        // surface.
        const Ray outward{wall->Point + wall->Normal * ThinnestHalf / 2.0f, wall->Normal};
        // In a gap narrower than the reach, the centre goes roughly to the middle instead of into
        // the wall across.
        if (const auto opposite = FirstWall(outward, reach)) reach = opposite->Distance / 2;
        // Still touching, so that the next slice sees the collision.
        pose.setOrigin(ToBullet(outward.At(std::max(0.0f, reach - ThinnestHalf))));
    }

    /// A body that trembles on the spot, wedged or on its edge, is let sleep whatever its speed.
    void WatchForRest() {
        const btTransform& pose = Rigid->getWorldTransform();
        // Compared with the pose where the count began, not with the last step, so that a slow
        // drift ends the count too. The rotation may differ by about 3.6 degrees.
        const bool hasStayed = pose.getOrigin().distance(RestPose.getOrigin()) < 0.003f &&
                               std::abs(pose.getRotation().dot(RestPose.getRotation())) > 0.9995f;
        SecondsStayed = hasStayed ? SecondsStayed + time::PhysicsStep : 0;
        if (!hasStayed) RestPose = pose;
        // After half a second on the spot, speeds up to 1 and spins up to 10 count as rest. Bullet
        // still waits for gDeactivationTime before it lets the body sleep.
        SecondsStayed > 0.5f ? Rigid->setSleepingThresholds(1, 10) : Rigid->setSleepingThresholds(0.04f, 0.3f);
    }

    Bounds SimulatedBounds() const {
        if (!Rigid || !Proxy) return WorldBounds();
        btVector3 low, high;
        Rigid->getAabb(low, high);
        return {FromBullet(low), FromBullet(high)};
    }

    Bounds WorldBounds() const {
        Bounds bounds;
        for (const ColliderProxy* solid : Solids) bounds.Enclose(solid->Bounds);
        return bounds;
    }
};

Dynamics::Dynamics() : simulation_(std::make_unique<Simulation>()) {
    // A global of Bullet's, shared by every world in the process.
    gDeactivationTime = 0.3f;
    btDiscreteDynamicsWorld& world = simulation_->World;
    // Only active objects then get their bounds refreshed in a step, which is why PlaceObstacle
    // calls updateSingleAabb for one that it moves.
    world.setForceUpdateAllAabbs(false);
    world.getDispatchInfo().m_deterministicOverlappingPairs = true;
    // Overlaps are undone without giving speed, however shallow they are; only a real knock bounces.
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    world.getSolverInfo().m_restitutionVelocityThreshold = 1;
}

// Members go in reverse order, so simulation_ outlives the obstacles and bodies, whose destructors
// take them out of its World.
Dynamics::~Dynamics() = default;

void Dynamics::PlaceObstacle(const ColliderProxy& proxy) {
    std::unique_ptr<Obstacle>& obstacle = obstacles_[proxy.Serial];
    // Bodies are woken both where the obstacle was and where it goes: the first may have lost
    // their support, the second may be hit.
    if (obstacle) WakeAround(obstacle->Shape.WorldBounds(), proxy.Layer);
    WakeAround(proxy.Bounds, proxy.Layer);
    if (obstacle && HaveSameSize(obstacle->Shape, proxy.Shape)) {
        obstacle->Shape = proxy.Shape;
        obstacle->Collision.setWorldTransform(ToBullet(proxy.Shape.Center, proxy.Shape.Rotation));
        simulation_->World.updateSingleAabb(&obstacle->Collision);
    } else {
        obstacle = std::make_unique<Obstacle>(simulation_->World, proxy);
    }
}

void Dynamics::RemoveObstacle(const ColliderProxy& proxy) {
    // Nothing wakes unless it was an obstacle. Regroup also calls this for solids that never were
    // one.
    if (obstacles_.erase(proxy.Serial) > 0) WakeAround(proxy.Bounds, proxy.Layer);
}

void Dynamics::SetBody(RigidBody& source, std::vector<ColliderProxy*> solids) {
    // The new Body has no Rigid until the next BeginStep. Linear velocity survives in the
    // RigidBody, but spin is lost.
    RemoveBody(source);
    bodies_.emplace_back(std::make_unique<Body>(simulation_->World, source))->Solids = std::move(solids);
}

void Dynamics::RemoveBody(const RigidBody& source) {
    const auto found = std::ranges::find_if(bodies_, [&](const auto& body) { return &body->Source == &source; });
    if (found == bodies_.end()) return;
    // Where it lay in the simulation: its object may have been taken away already.
    const Bounds bounds = (*found)->SimulatedBounds();
    bodies_.erase(found);
    WakeAround(bounds, source.Owner().GetLayer());
}

void Dynamics::WakeAround(const Bounds& bounds, Layer layer) {
    // The margin also catches bodies that rest against the bounds without quite overlapping them.
    const Bounds reach = Grown(bounds, Vec3(0.02f));
    for (const auto& body : bodies_) {
        const bool collides = MaskOf(layer) & BodyBit(body->Owner.GetLayer());
        if (collides && body->Rigid && Overlap(reach, body->WorldBounds())) body->Rigid->activate();
    }
}

int Dynamics::BeginStep() {
    // Stays negative when no body is awake, which differs from one awake at speed 0: that still
    // needs the fewest slices.
    float fastest = -1;
    for (const auto& body : bodies_) {
        body->TakeChanges();
        // Taken after TakeChanges, so that Interpolate does not sweep a body across a jump made by
        // code.
        body->BeforeStep = body->Rigid->getWorldTransform();
        if (!body->Rigid->isActive()) continue;
        body->WatchForRest();
        fastest = std::max(fastest, body->Rigid->getLinearVelocity().length());
    }
    if (fastest < 0) return 0;
    // A fastest body that would travel 0.1 in the step gives ceil(0.1 / 0.03) = 4 slices. One at
    // rest gives 2, and one that would travel 1 gives 12 instead of 34.
    return int(std::clamp<float>(std::ceil(fastest * time::PhysicsStep / LongestTravel), FewestSlices, MostSlices));
}

void Dynamics::Advance(float seconds) {
    for (const auto& body : bodies_) {
        body->VelocityBefore = body->Source.velocity_;
        body->CenterBefore = FromBullet(body->Rigid->getCenterOfMassPosition());
    }
    // With 0 substeps Bullet simulates exactly the time given in one go, instead of saving it up
    // for fixed steps of its own.
    simulation_->World.stepSimulation(seconds, 0);
    for (const auto& body : bodies_) {
        const btRigidBody& rigid = *body->Rigid;
        // Skips a body that was asleep and still is. One that has just fallen asleep is handled
        // once more, so that its object gets the final pose.
        if (!std::exchange(body->IsMoving, rigid.isActive()) && !rigid.isActive()) continue;
        body->KeepCenterOutOfWalls();
        body->Source.velocity_ = FromBullet(rigid.getLinearVelocity());
        body->Show(rigid.getCenterOfMassPosition(), rigid.getOrientation());
    }
}

std::span<const Collision> Dynamics::Collisions() {
    collisions_.clear();
    btDispatcher& dispatcher = simulation_->Dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        // Bullet keeps manifolds for pairs whose bounds overlap, even if they do not touch.
        if (manifold.getNumContacts() == 0) continue;
        const auto* first = static_cast<const Solid*>(manifold.getBody0()->getUserPointer());
        const auto* second = static_cast<const Solid*>(manifold.getBody1()->getUserPointer());
        // Puts each pair in one fixed order, so that duplicates compare equal below.
        if (first->Proxy->Serial > second->Proxy->Serial) std::swap(first, second);
        collisions_.push_back({first->Proxy, second->Proxy, first->VelocityBefore, second->VelocityBefore});
    }
    const auto serials = [](const Collision& each) { return std::pair(each.First->Serial, each.Second->Serial); };
    std::ranges::sort(collisions_, {}, serials);
    // A body of several solids can have several manifolds with the same partner, all under its
    // first solid's proxy. The sort brings them together and makes the order independent of
    // Bullet's.
    collisions_.erase(std::ranges::unique(collisions_, {}, serials).begin(), collisions_.end());
    return collisions_;
}

void Dynamics::Interpolate(float fraction) {
    for (const auto& body : bodies_) {
        // A pose set by code since the last step must not be overwritten. It waits for
        // TakeChanges.
        if (!body->IsMoving || body->WasMovedByCode()) continue;
        const btTransform& from = body->BeforeStep;
        const btTransform& to = body->Rigid->getWorldTransform();
        body->Show(from.getOrigin().lerp(to.getOrigin(), fraction),
                   from.getRotation().slerp(to.getRotation(), fraction));
    }
}

}  // namespace engine
