/*
 * Checks which light volume a moving thing takes its lighting from. The fixture builds cubes whose
 * trigger covers the same space as their light, and the test moves one body through two that
 * overlap, reading the chosen volume back from the property _VolumeMin.
 */
#include "game/player/light_volume_receiver.h"

#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "engine/storage/data.h"
#include "support/engine_test.h"

using namespace game;

namespace {

class LightVolumes : public EngineTest {
protected:
    /// Four metres wide.
    static CustomLightVolumeTrigger& AddVolume(float x) {
        Object& restaurant = AddModel(Object::Create("Restaurant"), "restaurant");
        const Data& baked = *restaurant.Find("LightVolume").Extras;
        restaurant.Destroy();
        Object& object = Object::Create("Volume");
        object.SetPosition({x, 0, 0});
        object.SetLayer(Layer::Zone);
        object.Add<LightVolume>(baked["volume"].AsString(), Vec3(4), int(baked["cells"].AsVec3().y));
        object.Add<BoxCollider>(Vec3(0), Vec3(4), true);
        return object.Add<CustomLightVolumeTrigger>();
    }
};

TEST_F(LightVolumes, TheLastOneEnteredLightsAThingUntilItHasLeftThemAll) {
    Ref<MeshRenderer> body, quad;
    Ref<CustomLightVolumeTrigger> second;
    Build([&] {
        AddVolume(0);
        second = AddVolume(3);
        second->movable = true;
        Object& thing = Object::Create("Thing");
        thing.SetPosition({-9, 0, 0});
        thing.SetLayer(Layer::Item);
        body = thing.Add<MeshRenderer>(CubeMesh(), MakeMaterial({}));
        quad = thing.AddChild("GlowQuad").Add<MeshRenderer>(QuadMesh(), MakeMaterial({}));
        thing.Add<BoxCollider>(Vec3(0), Vec3(0.2f));
        thing.Add<RigidBody>().SetKinematic(true);
        thing.Add<CustomLightVolumeReceiver>();
    });
    const auto volumeStartAt = [&](float x) {
        body->Owner().SetPosition({x, 0, 0});
        Frames(4);
        // Infinity equals none of the expected values, so a body without properties fails the
        // comparison.
        return body->Properties ? body->Properties->GetVector(PropertyId("_VolumeMin")).x : Infinity;
    };
    // A volume's minimum is its centre less 2: -2 for the first, 1 for the second. At 1.5 the
    // thing is inside both, and the later entry wins.
    EXPECT_EQ(volumeStartAt(0), -2);
    EXPECT_EQ(volumeStartAt(1.5f), 1);
    second->Owner().SetPosition({2.5f, 0, 0});
    EXPECT_EQ(volumeStartAt(1.5f), 0.5f);
    // Only the first volume still holds the thing here, yet the second, now starting at 2.5 - 2 =
    // 0.5, goes on lighting it.
    EXPECT_EQ(volumeStartAt(-1), 0.5f);
    EXPECT_EQ(volumeStartAt(-9), 0);
    EXPECT_EQ(quad->Properties, nullptr);
}

}  // namespace
