/*
 * Checks that a camera follows the virtual camera of highest priority, blends when that choice
 * changes, and converts between screen points and rays alike under a framed aspect and a viewport.
 */
#include "engine/render/camera.h"

#include "support/engine_test.h"

using namespace engine;

namespace {

class Cameras : public EngineTest {
protected:
    Ref<Camera> camera;
    Ref<VirtualCamera> eye, desk;

    Cameras() {
        Build([&] {
            camera = Object::Create("Camera").Add<Camera>();
            eye = Object::Create("Eye").Add<VirtualCamera>();
            eye->Owner().SetPosition({0, 2, 0});
            desk = Object::Create("Desk").Add<VirtualCamera>();
            desk->Owner().SetPose({4, 2, 0}, Euler(20, 90, 0));
            desk->FieldOfView = 40;
        });
    }
};

TEST_F(Cameras, BlendToTheHighestPriorityAndTurnBackWithoutAJump) {
    EXPECT_EQ(camera->Owner().Position(), Vec3(0, 2, 0));
    desk->Priority = 1;
    Frames(9);
    EXPECT_NEAR(camera->Owner().Position().x, 2, 0.01f);
    // Half way between the desk's 40 and the eye's 65, (40 + 65) / 2 = 52.5, just as x is half way
    // from 0 to 4.
    EXPECT_NEAR(camera->FieldOfView, 52.5f, 0.1f);
    desk->SetEnabled(false);
    Frames();
    EXPECT_NEAR(camera->Owner().Position().x, 2, 0.05f);
    Advance(0.4f);
    EXPECT_FALSE(camera->IsBlending());
    EXPECT_EQ(camera->Owner().Position(), Vec3(0, 2, 0));
}

TEST_F(Cameras, AFramedViewKeepsItsWidthOnANarrowScreen) {
    desk->Priority = 1;
    desk->FramedAspect = 16.0f / 9;
    Advance(0.4f);
    // The middle of the right edge, followed for 2 units. On the narrower 4:3 screen it has to
    // land on the right edge again, at x = 960.
    const Vec3 edge = camera->ScreenToRay({1280, 360}).At(2);
    host.Size = {960, 720};
    Frames();
    EXPECT_NEAR(camera->WorldToScreen(edge).x, 960, 0.1f);
}

TEST_F(Cameras, RaysAndScreenPointsAgreeInsideAViewport) {
    camera->Viewport = {{0.5f, 0.2f}, {1, 1}};
    const Ray ray = camera->ScreenToRay({1200, 600});
    // The viewport starts at (640, 144), so its middle is (960, 432) and the chosen point lies
    // right of it and above.
    EXPECT_TRUE(ray.Direction.x > 0 && ray.Direction.y > 0);
    EXPECT_LT(glm::distance(Vec2(camera->WorldToScreen(ray.At(3))), Vec2(1200, 600)), 0.1f);
    EXPECT_NEAR(camera->WorldToScreen({1, 0, -3}).z, -3, 1e-4f);
}

}  // namespace
