/*
 * Writes small binary glTF files into a temporary folder, loads them with AddModel and
 * LoadAnimation, and checks the objects, colliders, materials and clips that result. The tests
 * share one buffer of geometry and one set of tables; they vary only the nodes, which Write joins
 * to both. Names go through NameOf because models are looked up relative to the models folder. The
 * last test walks the shipped models instead.
 */
#include "engine/render/model.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/assets.h"
#include "engine/storage/data.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

/// In the file's own space: a triangle that faces +Z, one key at 2 s, and a quarter turn about +Y.
constexpr float Numbers[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 2, 0, 0.70710678f, 0, 0.70710678f};
// Byte offsets follow Numbers: nine position floats fill bytes 0 to 35, the key's time sits at 36
// and the rotation at 40. Accessor 3 claims nine vectors, 108 bytes, which is more than the buffer
// holds; only mesh 1 refers to it, so nodes with mesh 0 stay valid.
constexpr std::string_view Tables = R"("asset": {"version": "2.0"}, "buffers": [{"byteLength": 56}],
    "bufferViews": [{"buffer": 0, "byteLength": 56}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
        {"bufferView": 0, "componentType": 5126, "type": "SCALAR", "count": 1, "byteOffset": 36},
        {"bufferView": 0, "componentType": 5126, "type": "VEC4", "count": 1, "byteOffset": 40},
        {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 9}],
    "materials": [{}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0}]},
        {"primitives": [{"attributes": {"POSITION": 3}}]}],
    "animations": [{"name": "Turn", "samplers": [{"input": 1, "output": 2}],
        "channels": [{"sampler": 0, "target": {"node": 0, "path": "rotation"}}]}],
    "scenes": [{"nodes": [0], "extras": {"tag": "Surface"}}])";

class Model : public EngineTest {
protected:
    // The process id keeps test processes that run at once apart, since the destructor removes the
    // whole folder.
    const std::filesystem::path folder = testing::TempDir() + "griddle-models-" + std::to_string(getpid());

    Model() { std::filesystem::create_directories(folder); }
    ~Model() override { std::filesystem::remove_all(folder); }

    // Works from the path alone, so the file need not exist: a test can name an absent model, or
    // put a model's name into its own text before writing it.
    std::string NameOf(const std::string& file) const {
        return std::filesystem::relative(folder / file, AssetPath("models")).string();
    }

    /// Writes a model with these nodes, and returns the name to load it by.
    std::string Write(const std::string& file, const std::string& nodes) const {
        std::string json = "{" + std::string(Tables) + ", \"nodes\": [" + nodes + "]}";
        // A chunk of a .glb ends on a multiple of four bytes, and JSON is filled up with spaces:
        // 101 characters become 104.
        json.resize((json.size() + 3) / 4 * 4, ' ');
        const auto length = std::uint32_t(json.size());
        // 28 is the 20 bytes of head plus the 8 of binary, and 56 is the size of Numbers. If
        // Numbers grows, 56 has to change here and in both lengths in Tables.
        const std::uint32_t head[] = {0x46546C67, 2, 28 + length + 56, length, 0x4E4F534A}, binary[] = {56, 0x4E4942};
        std::ofstream out(folder / (file + ".glb"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(head), sizeof head) << json;
        out.write(reinterpret_cast<const char*>(binary), sizeof binary);
        out.write(reinterpret_cast<const char*>(Numbers), sizeof Numbers);
        return NameOf(file);
    }
};

TEST_F(Model, PosesMeshesAndClipsAreMirroredAlike) {
    const std::string name = Write("mirror", R"({"name": "Flag.001", "mesh": 0, "translation": [1, 2, 3],
        "rotation": [0, 0.70710678, 0, 0.70710678]})");
    Object& flag = AddModel(Object::Create("Thing"), name).Find("Flag");
    // Loading negates x. The quarter turn that takes +Z to +X in the file therefore has to take it
    // to -X here.
    EXPECT_EQ(flag.Position(), Vec3(-1, 2, 3));
    EXPECT_LT(glm::distance(flag.Forward(), -axis::Right), 1e-5f);

    const Mesh& mesh = *flag.Require<MeshRenderer>().GetMesh();
    const auto corner = [&](int i) { return mesh.Vertices[mesh.Indices[i]].Position; };
    EXPECT_EQ(mesh.LocalBounds.Min.x, -1);
    // Negating x alone would turn the triangle round, as (-1, 0, 0) x (0, 1, 0) is (0, 0, -1). The
    // order of the corners has to be reversed too for it to go on facing +Z.
    EXPECT_EQ(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), axis::Forward);

    const AnimationClip& clip = LoadAnimation(name, "Turn");
    EXPECT_EQ(clip.Seconds, 2);
    EXPECT_EQ(clip.Tracks.at(0).Node, "Flag");
    EXPECT_NEAR(clip.Tracks[0].Values.at(0).y, flag.Rotation().y, 1e-5f);
    EXPECT_THROW(LoadAnimation(name, "Wave"), LoadError);
}

TEST_F(Model, ExtrasWireTheInstanceAndACopyTakesOnlyItsLook) {
    const std::string inner = Write("inner", R"({"name": "Knob", "mesh": 0})");
    const std::string name = Write("extras", R"({"name": "Bin", "mesh": 0, "children": [1, 2], "extras":
        {"solid": [1, 2, 3, 4, 5, 6], "trigger": [0, 0, 0, 1, 1, 1], "layer": "Item", "color": "#FF0000", "packs": 4}},
        {"name": "Lid", "mesh": 0, "extras": {"hidden": true}},
        {"name": "Door", "translation": [0, 1, 0], "extras": {"model": ")" +
                                                 inner + "\"}}");
    Object& thing = AddModel(Object::Create("Thing"), name);
    Object& bin = thing.Find("Bin");
    EXPECT_EQ(thing.Tag, "Surface");
    EXPECT_EQ(bin.GetLayer(), Layer::Item);
    EXPECT_EQ((*bin.Extras)["packs"].AsInt(), 4);
    const auto boxes = bin.GetAllBelow<BoxCollider>();
    ASSERT_EQ(boxes.size(), 2u);
    // The box's centre is taken as written: its x stays 1, where a node's translation would be
    // negated.
    EXPECT_EQ(boxes[0]->Center(), Vec3(1, 2, 3));
    EXPECT_TRUE(!boxes[0]->IsTrigger() && boxes[1]->IsTrigger());
    EXPECT_FALSE(bin.Find("Lid").ActiveSelf());

    EXPECT_EQ(bin.Require<MeshRenderer>().Material->BaseColor, color::Red);
    // Both nodes use material 0, so the tint must not reach the material that Lid sees. The twin
    // below shows the same between two instances of one model.
    EXPECT_EQ(bin.Find("Lid").Require<MeshRenderer>().Material->BaseColor, color::White);
    bin.Require<MeshRenderer>().Material->BaseColor = color::Blue;
    EXPECT_EQ(AddModel(Object::Create("Twin"), name).Find("Bin").Require<MeshRenderer>().Material->BaseColor,
              color::Red);

    Object& ghost = CopyLook(thing, thing, "Ghost");
    // Bin, Lid and Knob each have a mesh; the hidden Lid is the one not counted.
    EXPECT_EQ(ghost.GetAllBelow<MeshRenderer>().size(), 2u);
    EXPECT_TRUE(ghost.GetAllBelow<Collider>().empty());
    EXPECT_EQ(ghost.Find("Door/Knob").Position(), axis::Up);
}

TEST_F(Model, AFaultyFileIsNamedInOneLine) {
    // Each case pairs a name with text that the error must contain. In "cycle" node 0 is both the
    // scene's root and its own child, and in "short" mesh 1 asks for 108 bytes out of 56.
    const std::pair<std::string, std::string> cases[] = {
        {NameOf("absent"), "absent.glb"},
        {Write("text", "not json"), "text.glb"},
        {Write("layer", R"({"name": "Bin", "extras": {"layer": "Attic"}})"), "Bin"},
        {Write("box", R"({"name": "Bin", "extras": {"solid": [1, 2]}})"), "solid"},
        {Write("child", R"({"children": [7]})"), "child.glb"},
        {Write("cycle", R"({"name": "Bin", "children": [0]})"), "two parents"},
        {Write("short", R"({"mesh": 1})"), "accessor 3"},
        {Write("self", R"({"extras": {"model": ")" + NameOf("self") + "\"}}"), "nested in itself"}};
    for (const auto& [name, expected] : cases) {
        try {
            AddModel(Object::Create("Thing"), name);
            ADD_FAILURE() << name << " loaded";
        } catch (const LoadError& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find(expected), std::string::npos) << text;
            EXPECT_EQ(text.find('\n'), std::string::npos) << text;
        }
    }
}

TEST_F(Model, EveryShippedModelLoadsAndSkinsRestInTheirBindPose) {
    int skins = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(AssetPath("models"))) {
        if (file.path().extension() != ".glb") continue;
        const std::string name = std::filesystem::relative(file, AssetPath("models")).replace_extension();
        for (const auto* skin : AddModel(Object::Create("Thing"), name).GetAllBelow<SkinnedMeshRenderer>()) {
            ASSERT_TRUE(skin->IsRigged()) << name;
            for (std::size_t i = 0; i < skin->Bones.size(); ++i) {
                // FromMesh takes a point of the mesh into the bone's space, and the bone's own
                // matrix takes it out to the world. With the object at the origin and the bones at
                // rest the two cancel, so the point must return to itself.
                const Vec3 point =
                    skin->Bones[i]->LocalToWorld() * skin->GetMesh()->Bones[i].FromMesh * Vec4(1, 2, 3, 1);
                ASSERT_LT(glm::distance(point, Vec3(1, 2, 3)), 1e-3f) << name;
            }
            ++skins;
        }
    }
    // If no skin were found, the loops above would check nothing and still pass.
    EXPECT_GT(skins, 0);
}

}  // namespace
