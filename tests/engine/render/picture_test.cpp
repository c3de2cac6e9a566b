/*
 * Draws small scenes into a 320 by 240 picture and checks single pixels, draw calls and triangle
 * counts. A test places its objects, then Shows runs a frame, draws it and reads the pixel where a
 * world point lands. The expected colour follows from what the line from the origin through that
 * point meets first, so the positions are chosen together. The counts in LastPicture belong to the
 * latest drawing and are read straight after it.
 */
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/graphics.h"
#include "engine/render/light_volume.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/particles.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/storage/data.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

/// A camera at the origin that looks along +Z into blackness.
class Pictures : public EngineTest {
protected:
    Ref<Camera> camera;

    Pictures() {
        host.Size = {320, 240};
        Build([&] {
            camera = Object::Create("Camera").Add<Camera>();
            camera->Background = color::Black;
        });
    }

    static MeshRenderer& AddQuad(Vec3 position, Color color) {
        Object& object = Object::Create("Quad");
        object.SetPosition(position);
        return object.Add<MeshRenderer>(
            QuadMesh(), MakeMaterial({.BaseColor = color, .IsUnlit = true, .IsTransparent = color.a < 1}));
    }

    /// Runs a frame, draws it, and compares the pixel at which `point` appears.
    testing::AssertionResult Shows(Vec3 point, Color expected) {
        Frames();
        running->Draw();
        const Vec3 at = camera->WorldToScreen(point);
        std::uint8_t bytes[4];
        glReadPixels(int(at.x), int(at.y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, bytes);
        if (const GLenum error = glGetError()) return testing::AssertionFailure() << "GL error " << error;
        const Vec3 seen = Vec3(bytes[0], bytes[1], bytes[2]) / 255.0f;
        // In a single channel, 0.04 leaves room for about 10 steps of 255.
        if (glm::distance(seen, Vec3(expected)) < 0.04f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "shows " << seen.r << ", " << seen.g << ", " << seen.b;
    }
};

TEST_F(Pictures, MergedMeshesCostOneCallAndStillFollowEveryChange) {
    std::vector<Ref<MeshRenderer>> wall;
    // Twenty columns by fifteen rows: x runs from -10 to 9 and y from -7 to 7, so wall[0] is the
    // corner at (-10, -7).
    for (int i = 0; i < 300; ++i) wall.push_back(AddQuad({i % 20 - 10, i / 20 - 7, 20}, color::Blue));
    AddQuad({0, 0, -5}, color::Blue);
    MeshRenderer& quad = AddQuad({0, 0, 3}, color::Red);
    graphics::SetQualityLevel(1);
    EXPECT_TRUE(Shows({0, 0, 3}, color::Red));
    EXPECT_EQ(graphics::LastPicture().DrawCalls, 1);
    // The 300 quads of the wall and the red one have two triangles each; the quad at z = -5 is
    // behind the camera and must not count.
    EXPECT_EQ(graphics::LastPicture().Triangles, 602);

    wall[0]->Owner().Destroy();
    quad.Material->BaseColor = color::Green;
    EXPECT_TRUE(Shows({0, 0, 3}, color::Green));
    EXPECT_TRUE(Shows({-10, -7, 20}, color::Black));
    quad.Owner().SetPosition({1, 0, 3});
    // The picture must be right in each of these frames, but the single call is demanded again
    // only after all thirty.
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(Shows({1, 0, 3}, color::Green));
    EXPECT_EQ(graphics::LastPicture().DrawCalls, 1);
    EXPECT_TRUE(Shows({0, 0, 3}, color::Blue));

    quad.Owner().SetLocalScale({-1, 1, 1});
    // A negative scale reverses the order of the corners on screen, yet the front must still be
    // the side that is drawn.
    EXPECT_TRUE(Shows({1, 0, 3}, color::Green));
    quad.Owner().SetLocalRotation(Euler(0, 180, 0));
    EXPECT_TRUE(Shows({1, 0, 3}, color::Blue)) << "its back is not drawn";
}

TEST_F(Pictures, ABatchDrawnInPortionsLosesNothing) {
    for (int i = 0; i < 4000; ++i) AddQuad({0, 0, 5}, color::Blue);
    // Added last, and seen past the pile: the line to (3, 0, 6) crosses z = 5 at x = 2.5, well
    // outside the blue edge at 0.5.
    AddQuad({3, 0, 6}, color::Red);
    graphics::SetQualityLevel(0);
    EXPECT_TRUE(Shows({3, 0, 6}, color::Red));
    EXPECT_EQ(graphics::LastPicture().Triangles, 8002);
}

TEST_F(Pictures, EveryQualityBlendsHidesCanvasesAndKeepsToTheViewport) {
    camera->Viewport = {{0, 0.25f}, {1, 1}};
    camera->Background = color::Blue;
    AddQuad({-1, 0, 2}, WithAlpha(color::Red, 0.5f));
    // Lies behind the red quad on one line of sight, since (-1, 0, 2) carried on to z = 3 gives x
    // = -1.5. Half green over blue is (0, 0.5, 0.5), and half red over that is (0.5, 0.25, 0.25);
    // the other order would give (0.25, 0.5, 0.25).
    AddQuad({-1.5f, 0, 3}, WithAlpha(color::Green, 0.5f));
    Object& board = AddQuad({0.6f, 0, 2}, color::Red).Owner();
    board.SetLocalRotation(Euler(0, 60, 0));
    Object& sign = board.AddChild("Sign");
    // Only 0.002 in front of a slanted board, so the row of points below shows red wherever depth
    // is too coarse to tell the two apart.
    sign.SetLocalPosition({0, 0, -0.002f});
    sign.Add<RectTransform>().SizeDelta = {900, 900};
    sign.Add<Canvas>().RenderSpace = Canvas::Space::World;
    sign.Add<Image>().Color = color::White;
    // The line to (0.6, 0.35, 2) crosses z = 1.5 at y = 0.26, inside this quad's 0.15 to 1.15, so
    // it must hide the sign there. The row of points at y = 0 passes beneath it.
    AddQuad({0.45f, 0.65f, 1.5f}, color::Green);
    for (int level = 0; level < graphics::QualityLevelCount; ++level) {
        SCOPED_TRACE(level);
        graphics::SetQualityLevel(level);
        EXPECT_TRUE(Shows({-1, 0, 2}, {0.5f, 0.25f, 0.25f, 1}));
        for (float x = -0.3f; x < 0.3f; x += 0.07f) EXPECT_TRUE(Shows(sign.TransformPoint({x, 0, 0}), color::White));
        EXPECT_TRUE(Shows({0.6f, 0.35f, 2}, color::Green));
        EXPECT_TRUE(Shows({0, -0.6f, 1}, color::Blue));
        // This falls below the viewport's lower edge, row 60 of 240, where the blue background
        // must not reach.
        EXPECT_TRUE(Shows({0, -0.8f, 1}, color::Black));
    }
}

TEST_F(Pictures, QuadsOfDifferentKindsShareCallsUnlessTheyOverlap) {
    graphics::SetQualityLevel(1);
    Object& screen = Object::Create("Screen");
    screen.Add<RectTransform>();
    screen.Add<Canvas>();
    const auto add = [&](float x, float size, Color color, const Sprite* sprite) {
        Object& object = screen.AddChild("Image");
        auto& rect = object.Add<RectTransform>();
        rect.AnchoredPosition = {x, 0};
        rect.SizeDelta = Vec2(size);
        auto& image = object.Add<Image>();
        image.Color = color;
        image.Sprite = sprite;
    };
    // The columns stand 400 apart and are at most 300 wide, so they never overlap. The three plain
    // squares can share one call and the three circles another, although they are added by turns.
    for (const float x : {-400.0f, 0.0f, 400.0f}) {
        add(x, 300, color::Blue, nullptr);
        add(x, 200, color::Red, LoadSprite("ui/circle"));
    }
    EXPECT_TRUE(Shows({0, 0, 1}, color::Red));
    EXPECT_EQ(graphics::LastPicture().DrawCalls, 2);
    // Comes after the circle it overlaps, so it must not join the call of the earlier plain
    // squares: the circle would then be painted over it.
    add(0, 300, color::Green, nullptr);
    EXPECT_TRUE(Shows({0, 0, 1}, color::Green));
}

TEST_F(Pictures, StoppedTimeIsSeldomDrawnUntilSomethingStirs) {
    host.DrawsFrames = true;
    MeshRenderer& quad = AddQuad({0, 0, 3}, color::Red);
    const auto picturesIn = [&](int frames) {
        int pictures = 0;
        while (frames-- > 0) {
            // Cleared before each frame, so that a frame without drawing is not counted on the
            // strength of an older picture.
            gl::Statistics() = {};
            Frames();
            pictures += graphics::LastPicture().DrawCalls > 0;
        }
        return pictures;
    };
    const std::function<void()> stirs[] = {[&] {
                                               host.MoveMouseBy({1, 1});
                                           },
                                           [&] { host.Size.x += 2; },
                                           [&] { tween::Scale(quad, quad.Owner(), 2, 0.1f).OnRealTime(); },
                                           [] { time::SetScale(1); }};
    // Time stays stopped until the last stir, which is the one that starts it again and so has to
    // come last.
    time::SetScale(0);
    for (const auto& stir : stirs) {
        // Lets the previous stir die down before the quiet stretch is measured, in which one to
        // three pictures are allowed.
        Advance(1.5f);
        EXPECT_NEAR(picturesIn(150), 2, 1);
        stir();
        EXPECT_EQ(picturesIn(20), 20);
    }
}

TEST_F(Pictures, AnOutlineSurroundsItsTargetAndMayHideWithIt) {
    auto& outliner = camera->Owner().Add<Outliner>();
    outliner.Width = 30;
    MeshRenderer& cube = AddQuad({0, 0, 3.5f}, color::Red);
    cube.SetMesh(CubeMesh());
    auto& outline = cube.Owner().Add<Outlinable>();
    outline.Targets = {cube};
    // Covers x from 0.1 to 1.1 at z = 2. The point (0.56, 0, 3) lies just past the cube's front
    // edge at 0.5 and is seen through x = 0.37 there, so behind the blue; its counterpart at -0.56
    // is in the open.
    AddQuad({0.6f, 0, 2}, color::Blue);
    EXPECT_TRUE(Shows({-0.45f, 0, 3}, color::Red));
    EXPECT_TRUE(Shows({0.56f, 0, 3}, color::White));
    outline.ShowsHiddenParts = false;
    EXPECT_TRUE(Shows({0.56f, 0, 3}, color::Blue));
    EXPECT_TRUE(Shows({-0.56f, 0, 3}, color::White));
    outliner.SetEnabled(false);
    EXPECT_TRUE(Shows({-0.56f, 0, 3}, color::Black));
}

TEST_F(Pictures, LightComesFromTheNamedVolumeElseTheSurroundingOneElseTheDay) {
    graphics::SetQualityLevel(1);
    MeshRenderer& quad = AddQuad({0, 0, 3}, color::Grey);
    quad.Material->IsUnlit = false;
    quad.Owner().SetLocalScale(0.5f);
    const auto litBy = [](const Light& light) { return Color(ToVec3(light.On(ToLanes(-axis::Forward))) * 0.5f, 1); };
    EXPECT_TRUE(Shows({0, 0, 3}, litBy({})));

    AddModel(Object::Create("Restaurant"), "restaurant").Destroy();
    // The restaurant's volume, with a metre to a cell and the quad in the middle of one.
    const Texture& side = *LoadTexture("lightmaps/restaurant_volume_1");
    const int slices = side.Slices, depth = side.Height / slices;
    const Vec3 cells(side.Width, slices, depth);
    const auto cell = [&](int x, int y, int z) {
        // The slices lie one after another in the image, each depth rows high. With a width of 8
        // and a depth of 10, cell (3, 1, 5) would be texel (1 * 10 + 5) * 8 + 3 = 123, at byte
        // 492.
        const std::uint8_t* texel = &side.Decoded().Pixels[((y * depth + z) * side.Width + x) * 4];
        return Light{.Side = ToLanes(Vec3(texel[0], texel[1], texel[2]) / 170.0f)};
    };
    Object& room = Object::Create("Room");
    // Puts the volume's lowest corner at (3.5, 1.5, 5.5) short of the quad, which makes the quad's
    // centre the middle of cell (3, 1, 5). At half size the quad stays inside that cell.
    room.SetPosition(Vec3(0, 0, 3) + cells * 0.5f - Vec3(3.5f, 1.5f, 5.5f));
    const auto& volume = room.Add<LightVolume>("lightmaps/restaurant_volume", cells, slices);
    EXPECT_TRUE(Shows({0, 0, 3}, litBy(cell(3, 1, 5))));

    const auto block = std::make_shared<PropertyBlock>();
    for (int i = 0; i < 3; ++i) block->SetTexture(PropertyId("_Volume" + std::to_string(i)), volume.BakedTextures()[i]);
    // With this corner and a scale of 1 the quad's point becomes (500, 500, 503), far past the
    // end, so the lookup stops at the last cell on each axis. The surrounding volume would give
    // cell (3, 1, 5) instead.
    block->SetVector(PropertyId("_VolumeMin"), Vec4(-500));
    block->SetVector(PropertyId("_VolumeInvSize"), Vec4(1));
    quad.Properties = block;
    EXPECT_TRUE(Shows({0, 0, 3}, litBy(cell(side.Width - 1, slices - 1, depth - 1))));
}

TEST_F(Pictures, EveryEffectShowsAndThenEnds) {
    graphics::SetQualityLevel(1);
    const auto triangles = [&] {
        running->Draw();
        return graphics::LastPicture().Triangles;
    };
    for (const auto& [name, sprays] : Data::Load("particles").Members()) {
        SCOPED_TRACE(name);
        Object& object = Object::Create(name);
        object.SetPosition({0, 0, 2});
        auto& effect = object.Add<ParticleEffect>(name);
        effect.Play();
        Advance(0.3f);
        EXPECT_TRUE(effect.IsPlaying());
        EXPECT_GT(triangles(), 0);
        Advance(3);
        // An effect whose first spray has a rate plays until it is stopped; the others must have
        // ended by themselves.
        EXPECT_EQ(effect.IsPlaying(), sprays.Items()[0].Has("rate"));
        effect.Stop();
        Advance(3);
        // The objects stay in the scene, so triangles left over here would also satisfy the next
        // effect's check.
        EXPECT_EQ(triangles(), 0);
    }
}

TEST_F(Pictures, DebugLinesShowForOneFrameWhileSwitchedOn) {
    graphics::SetQualityLevel(1);
    for (const bool shown : {false, true}) {
        graphics::SetDebugLinesShown(shown);
        graphics::DrawWireBox({0, 0, 3}, Vec3(1), NoRotation, color::Red);
        // Drawn without running a frame first, because a frame drops the lines, as the end of the
        // test shows.
        running->Draw();
        EXPECT_EQ(graphics::LastPicture().DrawCalls, int(shown));
    }
    Frames();
    running->Draw();
    EXPECT_EQ(graphics::LastPicture().DrawCalls, 0);
}

}  // namespace
