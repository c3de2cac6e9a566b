/*
 * Checks graphics::FirstSeen, which finds the nearest opaque front face along a ray, and the
 * SightTree that narrows down its candidates. Small scenes with known distances test the rules for
 * glass, mirrored, carried and moved squares. EveryFaceTried then gives the answer by brute force,
 * and SightAmongMany compares the two over a random crowd: BuildCrowd fills it, Stir changes it
 * and LookAround aims rays at it. The lists in that fixture must keep step with the scene, since
 * Stir and LookAround pick their objects from them.
 */
#include "engine/render/sight.h"

#include <glm/matrix.hpp>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/sight_tree.h"
#include "engine/scene/random.h"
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
    // The hand's square at 0.5 is passed and the see-through one at 1 is ignored, which leaves the
    // mirrored square at 2 before the far one at 3.
    const auto seen = graphics::FirstSeen({{0, 0, 0}, axis::Forward}, 10, hand);
    ASSERT_TRUE(seen);
    EXPECT_NEAR(seen->Distance, 2, 1e-4f) << "a mirrored square still shows its front";
    EXPECT_NEAR(glm::dot(seen->Normal, -axis::Forward), 1, 1e-4f);
    EXPECT_NEAR(*DistanceSeen({0, 0, 0}, axis::Forward), 0.5f, 1e-4f) << "what is held, unless passed";
    // The mirrored square is centred on x = -0.2 and ends at 0.3, while the far one reaches 0.5,
    // so x = 0.45 meets only the far one.
    EXPECT_NEAR(*DistanceSeen({0.45f, 0.45f, 0}, axis::Forward, 10, hand), 3, 1e-4f) << "beside the mirrored one";
    EXPECT_FALSE(DistanceSeen({0, 0, 0}, axis::Forward, 1.9f, hand)) << "out of reach";
    EXPECT_FALSE(DistanceSeen({0, 0, 10}, -axis::Forward)) << "backs are not drawn";
    EXPECT_FALSE(DistanceSeen({0.7f, 0, 0}, axis::Forward)) << "past every edge";

    // No frame runs between the move and the look, so the search has to notice the move by itself.
    far->Owner().SetPosition({0.7f, 0, 6});
    EXPECT_NEAR(*DistanceSeen({0.7f, 0, 0}, axis::Forward), 6, 1e-4f) << "it is found where it has moved to";
}

TEST_F(Sight, GlassStopsTheEyeOnlyWhereTheCallerKeepsIt) {
    MeshRenderer *glass = nullptr, *ghost = nullptr;
    Build([&] {
        AddSquare({0, 0, 3});
        glass = &AddSquare({0, 0, 1}, true);
        glass->OwnMaterial().IsGlass = true;
        ghost = &AddSquare({0, 0, 0.5f}, true);
    });
    const Ray ray{{0, 0, 0}, axis::Forward};
    int asked = 0;
    const auto keeps = [&](const MeshRenderer& each) {
        ++asked;
        return &each == glass;
    };
    const auto seen = graphics::FirstSeen(ray, 10, nullptr, keeps);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->Renderer.Get(), glass) << "kept glass is met, a ghost before it looked through";
    EXPECT_EQ(asked, 1) << "only glass is asked about";
    EXPECT_NEAR(*DistanceSeen({0, 0, 0}, axis::Forward), 3, 1e-4f) << "glass that nobody keeps is looked through";
    const auto refused = graphics::FirstSeen(ray, 10, nullptr, [](const MeshRenderer&) { return false; });
    ASSERT_TRUE(refused);
    EXPECT_NEAR(refused->Distance, 3, 1e-4f);
}

/// What the eye sees by the rules alone: every front face of every drawable tried in turn, the nearest kept, and of
/// two at one distance the one found first.
std::optional<Sighting> EveryFaceTried(const Ray& ray, float length, const Object* passed) {
    std::optional<Sighting> seen;
    // Starting from the length makes it an open limit: a face at exactly that distance is not
    // seen.
    float nearest = length;
    for (const Drawable& drawable : RenderSystem::Get().Drawables()) {
        const MeshRenderer& renderer = *drawable.Renderer;
        if (!renderer.GetMesh() || (passed && renderer.Owner().IsBelow(*passed))) continue;
        if (renderer.Material->IsTransparent) continue;
        const Mat4& toWorld = renderer.Owner().LocalToWorld();
        const Mat4 toLocal = glm::inverse(toWorld);
        // The local direction is left unnormalised so that distances stay in world units. For an
        // object at z = 6 scaled by 2, the origin becomes z = -3 and the direction 0.5, so a face
        // at local z = 0 is met at 3 / 0.5 = 6.
        const Vec3 origin = toLocal * Vec4(ray.Origin, 1), direction = toLocal * Vec4(ray.Direction, 0);
        const Mesh& mesh = *renderer.GetMesh();
        for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
            const Vec3 a = mesh.Vertices[mesh.Indices[i]].Position;
            const Vec3 ab = mesh.Vertices[mesh.Indices[i + 1]].Position - a;
            const Vec3 ac = mesh.Vertices[mesh.Indices[i + 2]].Position - a;
            // Solves origin + distance * direction = a + u * ab + v * ac by Cramer's rule, with
            // cross products in place of a matrix.
            const Vec3 across = glm::cross(direction, ac);
            const float determinant = glm::dot(ab, across);
            // Positive only where the front is turned toward the ray. Zero means that the ray runs
            // parallel to the face, and leaving here keeps the divisions below from dividing by
            // it.
            if (determinant <= 0) continue;
            const float u = glm::dot(origin - a, across) / determinant;
            const Vec3 up = glm::cross(origin - a, ab);
            const float v = glm::dot(direction, up) / determinant;
            const float distance = glm::dot(ac, up) / determinant;
            // u and v are shares of the two edges, so a point inside the triangle has neither
            // below 0 and a sum of at most 1. Refusing an equal distance is what lets the first of
            // two tied faces win.
            if (u < 0 || u > 1 || v < 0 || u + v > 1 || distance < 0 || distance >= nearest) continue;
            nearest = distance;
            const Vec3 normal = glm::normalize(glm::cross(glm::mat3(toWorld) * ab, glm::mat3(toWorld) * ac));
            // A mirroring matrix reverses the cross product of the edges it carries over. Its
            // negative determinant gives that away, and the normal is turned back to the front.
            seen = Sighting{&renderer, ray.At(distance), glm::determinant(glm::mat3(toWorld)) < 0 ? -normal : normal,
                            distance};
        }
    }
    return seen;
}

/// A square beside its object rather than round it.
const Mesh* SquareAside() {
    static const Mesh aside = [] {
        Mesh mesh;
        mesh.Vertices = QuadMesh()->Vertices;
        mesh.Indices = QuadMesh()->Indices;
        // The square now spans x from 1 to 2 beside its object, so a search that went by object
        // positions instead of bounds would miss it. Measure has to follow the shift to take it
        // in.
        for (Mesh::Vertex& vertex : mesh.Vertices) vertex.Position.x += 1.5f;
        mesh.Measure();
        return mesh;
    }();
    return &aside;
}

/// A crowd of squares and cubes, loose and carried, changed between looks as a game changes them, without pictures.
class SightAmongMany : public Sight {
protected:
    // The fixed seed repeats the same crowd, changes and looks in every run, so a failure can be
    // reproduced. Adding or reordering a draw changes all that come after it.
    Generator random{7};
    // A thing made without a parent stays listed in loose even after Stir has hung it under a
    // carrier.
    std::vector<Object*> carriers, loose;
    std::vector<MeshRenderer*> renderers;
    /// Those changed since the last looks, which the looks aim at most.
    std::vector<MeshRenderer*> changed;

    Vec3 Somewhere(float reach = 3) {
        return {random.Float(-reach, reach), random.Float(-reach, reach), random.Float(-reach, reach)};
    }
    Quat AnyTurn() { return Euler(random.Float(0, 360), random.Float(0, 360), random.Float(0, 360)); }
    const Mesh* AnyMesh() {
        const Mesh* meshes[] = {QuadMesh(), CubeMesh(), SquareAside()};
        // Int leaves out its upper bound, so this picks 0, 1 or 2.
        return meshes[random.Int(0, 3)];
    }

    /// Made as a game makes things: every hook has run by the time it is returned.
    MeshRenderer& AddThing(Object* parent) {
        MeshRenderer* renderer = nullptr;
        Object& object = Instantiate(
            [&](Object& thing) {
                thing.SetLocalPose(Somewhere(parent ? 0.5f : 3), AnyTurn());
                const float size = random.Float(0.2f, 1.2f);
                // One thing in five is mirrored along x, and one in eight gets a see-through
                // material below.
                thing.SetLocalScale({random.Int(0, 5) ? size : -size, size, random.Float(0.2f, 1.2f)});
                renderer = &thing.Add<MeshRenderer>(AnyMesh(), MakeMaterial({.IsTransparent = random.Int(0, 8) == 0}));
            },
            "Thing", parent);
        renderers.push_back(renderer);
        if (!parent) loose.push_back(&object);
        return *renderer;
    }

    void BuildCrowd() {
        Build([&] {
            for (int i = 0; i < 6; ++i) {
                Object& carrier = Object::Create("Carrier");
                carrier.SetPose(Somewhere(), AnyTurn());
                carriers.push_back(&carrier);
                for (int j = 0; j < 4; ++j) AddThing(&carrier);
            }
            for (int i = 0; i < 60; ++i) AddThing(nullptr);
            // Twins in one place, whose faces lie at one distance.
            for (int i = 0; i < 4; ++i) {
                MeshRenderer& twin = AddThing(nullptr);
                twin.Owner().SetPose(loose[i]->Position(), loose[i]->Rotation());
                twin.Owner().SetLocalScale(loose[i]->LocalScale());
                // The carriers took the first 6 * 4 = 24 renderers, so renderers[24 + i] belongs
                // to loose[i]. The 24 has to follow any change to those counts.
                twin.SetMesh(renderers[24 + i]->GetMesh());
            }
        });
    }

    /// Moves, turns and carries off a few of them, switches a few, gives a few other meshes, or adds and removes a few,
    /// by turns.
    void Stir(int round) {
        changed.clear();
        // Notes the renderers first and hands the object back, so that the change itself can
        // follow in the same expression.
        const auto change = [&](Object& object) {
            for (MeshRenderer* renderer : object.GetAllBelow<MeshRenderer>()) changed.push_back(renderer);
            return &object;
        };
        switch (round % 4) {
            case 0:
                for (int i = 0; i < 8; ++i) change(*random.Pick(loose))->SetPose(Somewhere(), AnyTurn());
                change(*random.Pick(carriers))->SetPose(Somewhere(), AnyTurn());
                change(*random.Pick(loose))->SetParent(random.Pick(carriers));
                break;
            case 1: {
                for (int i = 0; i < 3; ++i) {
                    MeshRenderer& renderer = *random.Pick(renderers);
                    renderer.SetEnabled(!renderer.Enabled());
                    changed.push_back(&renderer);
                }
                Object& carrier = *change(*random.Pick(carriers));
                carrier.SetActive(!carrier.ActiveSelf());
                break;
            }
            case 2: {
                for (int i = 0; i < 4; ++i) {
                    changed.push_back(random.Pick(renderers));
                    // The last of the four loses its mesh, and a renderer without one must be
                    // passed over by both searches.
                    changed.back()->SetMesh(i == 3 ? nullptr : AnyMesh());
                }
                break;
            }
            default: {
                changed.push_back(&AddThing(random.Int(0, 2) ? nullptr : random.Pick(carriers)));
                // Chosen only after AddThing, which appends to renderers and may move its storage,
                // leaving an earlier iterator dangling.
                const auto gone = renderers.begin() + random.Int(0, int(renderers.size()));
                (*gone)->Owner().Destroy();
                // The destroyed thing has to leave each list that later picks draw from. The entry
                // in renderers goes last, because gone points into it.
                std::erase(loose, &(*gone)->Owner());
                std::erase(changed, *gone);
                renderers.erase(gone);
            }
        }
    }

    /// Looks along rays through the crowd and at its members, and counts the looks that met something.
    int LookAround(int rays) {
        int met = 0;
        for (int i = 0; i < rays; ++i) {
            const Vec3 from = Somewhere(5);
            // Looks 1, 5, 9 and so on aim at something changed. Being odd, they head for the
            // centre of its bounds, while even looks head for a random place; so does a look whose
            // target has no mesh.
            const MeshRenderer& aim = *(i % 4 == 1 && !changed.empty() ? random.Pick(changed) : random.Pick(renderers));
            const Vec3 toward = i % 2 && aim.GetMesh() ? aim.WorldBounds().Center() : Somewhere();
            const Ray ray{from, glm::normalize(toward - from)};
            const float length = random.Float(1, 12);
            const Object* passed = i % 3 ? nullptr : random.Pick(carriers);
            const auto seen = graphics::FirstSeen(ray, length, passed);
            const auto expected = EveryFaceTried(ray, length, passed);
            EXPECT_EQ(seen.has_value(), expected.has_value()) << "look " << i;
            // With nothing found on one side there is nothing more to compare, and a disagreement
            // has already been reported above.
            if (!seen || !expected) continue;
            ++met;
            EXPECT_EQ(seen->Renderer.Get(), expected->Renderer.Get()) << "look " << i;
            // Compared exactly, so the search has to calculate a distance just as EveryFaceTried
            // does: a difference in rounding alone fails here.
            EXPECT_EQ(seen->Distance, expected->Distance) << "look " << i;
            EXPECT_NEAR(glm::distance(seen->Normal, expected->Normal), 0, 1e-5f) << "look " << i;
        }
        return met;
    }
};

TEST_F(SightAmongMany, EveryLookFindsWhatTryingEveryFaceFinds) {
    BuildCrowd();
    // More than a third of the looks must meet something, or the two searches could agree merely
    // by finding nothing.
    EXPECT_GT(LookAround(300), 100);
    for (int round = 0; round < 40; ++round) {
        Stir(round);
        LookAround(60);
        // Stops at the first round that disagrees, so the number points at the kind of change
        // behind it: Stir goes by round % 4.
        if (HasFailure()) FAIL() << "after " << round + 1 << " rounds of changes";
    }
}

TEST_F(SightAmongMany, MeshesFarAwayHideNothingAndAreFoundOnceNear) {
    BuildCrowd();
    std::vector<Object*> far;
    for (int i = 0; i < 400; ++i) {
        far.push_back(&Instantiate(
            [&](Object& object) {
                // Looks start within 5 of the origin on each axis and reach at most 12, so they
                // get no lower than y = -17, while the tops of these cubes are at -49.5.
                object.SetPosition({float(i % 20), -50, float(i / 20)});
                object.Add<MeshRenderer>(CubeMesh(), MakeMaterial({}));
            },
            "Far"));
    }
    ASSERT_GT(RenderSystem::Get().Drawables().size(), 450u);
    EXPECT_GT(LookAround(300), 100);
    for (int i = 0; i < 20; ++i) {
        Object& comer = *random.Pick(far);
        comer.SetPose(Somewhere(), AnyTurn());
        // Listed among the renderers so that LookAround aims at it from now on.
        renderers.push_back(comer.Get<MeshRenderer>());
    }
    EXPECT_GT(LookAround(300), 100);
}

// A drawable removed from the middle of the list leaves no trace in the tree, and the one moved into its place is found
// there: along rays through where the one removed stood and through the one moved, the tree gives each drawable whose
// box the ray crosses once, and no other.
TEST_F(SightAmongMany, ADrawableRemovedFromTheMiddleLeavesNoTraceAndTheOneMovedIntoItsPlaceIsFound) {
    BuildCrowd();
    // Makes sure that the search has already been used with the old list when the removal comes.
    LookAround(20);
    RenderSystem& system = RenderSystem::Get();
    const auto middle = std::uint32_t(system.Drawables().size() / 2);
    MeshRenderer& gone = *system.Drawables()[middle].Renderer;
    const MeshRenderer& moved = *system.Drawables().back().Renderer;
    // Both centres are taken before Destroy, while the renderer to be removed can still be asked
    // for its bounds.
    const Vec3 stood = gone.WorldBounds().Center(), there = moved.WorldBounds().Center();
    gone.Owner().Destroy();
    std::erase(renderers, &gone);
    // The last drawable must have filled the gap, or the rest would not test a move. Its old place
    // at the end is gone, and the middle place now stands for another box.
    ASSERT_EQ(system.Drawables()[middle].Renderer, &moved);

    const Vec3 across = glm::normalize(there - stood);
    // Each ray starts 4 units before its point and is followed for 12, so it passes the point and
    // goes on for 8 more. The first two run along the line between both points, one each way.
    std::vector<Ray> rays{{stood - across * 4.0f, across}, {there + across * 4.0f, -across}};
    for (const Vec3 side : {axis::Right, axis::Up, axis::Forward}) {
        rays.push_back({stood - side * 4.0f, side});
        rays.push_back({there - side * 4.0f, side});
    }
    for (const Ray& ray : rays) {
        std::vector<std::uint32_t> crossed, expected;
        for (const SightTree::Crossed& each : system.Sight().Along(system.Drawables(), ray, 12)) {
            crossed.push_back(each.Place);
        }
        const BoxProbe probe(ray);
        for (std::uint32_t place = 0; place < system.Drawables().size(); ++place) {
            const Drawable& drawable = system.Drawables()[place];
            const MeshRenderer& renderer = *drawable.Renderer;
            if (drawable.IsSkinned || !renderer.GetMesh() || renderer.WorldBounds().IsEmpty()) continue;
            if (!BoxProbe::Misses(probe.Crossing(renderer.WorldBounds()), 12)) expected.push_back(place);
        }
        // The expected places are gathered in rising order already. Sorting keeps duplicates, so a
        // drawable given twice fails the comparison too.
        std::ranges::sort(crossed);
        EXPECT_EQ(crossed, expected);
        const auto seen = graphics::FirstSeen(ray, 12);
        const auto expectedSight = EveryFaceTried(ray, 12, nullptr);
        ASSERT_EQ(seen.has_value(), expectedSight.has_value());
        if (seen) {
            EXPECT_EQ(seen->Renderer.Get(), expectedSight->Renderer.Get());
        }
    }
}

}  // namespace
