#include "engine/render/sight.h"

#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

/// Squares facing an eye at the origin that looks along +Z.
class Sight : public EngineTest {
protected:
    static MeshRenderer& AddSquare(Vec3 position, bool isSeeThrough = false, Object* parent = nullptr) {
        Object& object = parent ? parent->AddChild("Square") : Object::Create("Square");
        object.SetPosition(position);
        return object.Add<MeshRenderer>(QuadMesh(), MakeMaterial({.IsTransparent = isSeeThrough}));
    }

    static std::optional<float> DistanceSeen(Vec3 from, Vec3 along, float length = 10, const Object* passed = nullptr) {
        const auto seen = graphics::FirstSeen({from, along}, length, passed);
        return seen ? std::optional(seen->Distance) : std::nullopt;
    }
};

TEST_F(Sight, TheEyeMeetsTheNearestOpaqueFrontWithinReach) {
    Object* hand = nullptr;
    MeshRenderer* far = nullptr;
    Build([&] {
        far = &AddSquare({0, 0, 3});
        AddSquare({0, 0, 1}, true);
        hand = &Object::Create("Hand");
        AddSquare({0, 0, 0.5f}, false, hand);
        MeshRenderer& mirrored = AddSquare({-0.2f, 0, 2});
        mirrored.Owner().SetLocalScale({-1, 1, 1});
    });
    const auto seen = graphics::FirstSeen({{0, 0, 0}, axis::Forward}, 10, hand);
    ASSERT_TRUE(seen);
    EXPECT_NEAR(seen->Distance, 2, 1e-4f) << "a mirrored square still shows its front";
    EXPECT_NEAR(glm::dot(seen->Normal, -axis::Forward), 1, 1e-4f);
    EXPECT_NEAR(*DistanceSeen({0, 0, 0}, axis::Forward), 0.5f, 1e-4f) << "what is held, unless passed";
    EXPECT_NEAR(*DistanceSeen({0.45f, 0.45f, 0}, axis::Forward, 10, hand), 3, 1e-4f) << "beside the mirrored one";
    EXPECT_FALSE(DistanceSeen({0, 0, 0}, axis::Forward, 1.9f, hand)) << "out of reach";
    EXPECT_FALSE(DistanceSeen({0, 0, 10}, -axis::Forward)) << "backs are not drawn";
    EXPECT_FALSE(DistanceSeen({0.7f, 0, 0}, axis::Forward)) << "past every edge";

    far->Owner().SetPosition({0.7f, 0, 6});
    EXPECT_NEAR(*DistanceSeen({0.7f, 0, 0}, axis::Forward), 6, 1e-4f) << "it is found where it has moved to";
}

}  // namespace
