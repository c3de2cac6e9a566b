/*
 * Reads a binary glTF file into a ModelFile, turned from the file's right-handed space and linear
 * colours into the engine's. Load caches the result by name and runs a Reader, whose Read goes
 * through the document in order: textures, materials, nodes with their meshes, clips, then the
 * scene's roots. Later steps look up what earlier ones stored, by the indices of the file. A bad
 * index throws std::out_of_range from at(), which Load turns into LoadError. NodeTraits turns the
 * extras of a node or scene into typed values, so that they need not be parsed for each instance.
 */
#include "engine/render/model_file.h"

#include <fmt/core.h>
#include <tiny_gltf.h>

#include <cstring>
#include <numeric>

#include "engine/storage/assets.h"

namespace engine {
namespace {

/// glTF is right-handed: its X is ours negated.
constexpr Vec4 MirrorPoint{-1, 1, 1, 1};
// Negating X keeps turns about X and reverses those about Y and Z, so y and z change sign while x
// and w stay.
constexpr Vec4 MirrorRotation{1, -1, -1, 1};

// Encodes linear light as sRGB, channel by channel: a straight line up to the threshold, a power
// curve above it. 0.5 becomes about 0.735, while 0 and 1 stay as they are.
Vec3 ToDisplay(Vec3 linear) {
    for (int i = 0; i < 3; ++i) {
        linear[i] = linear[i] <= 0.0031308f ? linear[i] * 12.92f : 1 + 1.055f * (std::pow(linear[i], 1 / 2.4f) - 1);
    }
    return linear;
}

Vec4 ToVector(const std::vector<double>& numbers, Vec4 fallback) {
    for (int i = 0; i < std::min(int(numbers.size()), 4); ++i) fallback[i] = float(numbers[i]);
    return fallback;
}

Layer ToLayer(const Data& name) {
    const std::pair<std::string_view, Layer> layers[] = {{"Default", Layer::Default},         {"Player", Layer::Player},
                                                         {"Character", Layer::Character},     {"Item", Layer::Item},
                                                         {"Interactive", Layer::Interactive}, {"Zone", Layer::Zone}};
    for (const auto& [text, layer] : layers) {
        if (name.AsString() == text) return layer;
    }
    name.Fail("is not a layer");
}

template <class T>
float ReadNumber(const unsigned char* bytes, bool isFraction) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return isFraction ? float(value) / float(std::numeric_limits<T>::max()) : float(value);
}

// Takes the place of the parser's image decoder: it keeps the file's encoded bytes, which Read
// hands to the textures.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*) {
    image->image.assign(bytes, bytes + size);
    return true;
}

/// Converts one file. Every index into the document is checked, and a bad one throws std::out_of_range.
class Reader {
public:
    Reader(std::string file, ModelFile& model) : file_(std::move(file)), model_(model) {}

    // The order matters: materials point to textures, nodes take surfaces with finished materials,
    // clips need the names of nodes, and CheckTree needs nodes and roots.
    void Read() {
        Parse();
        for (const auto& image : source_.images) {
            model_.Textures.emplace_back(file_, std::string(image.image.begin(), image.image.end()));
        }
        for (const auto& material : source_.materials) materials_.push_back(ReadMaterial(material));
        for (const auto& node : source_.nodes) model_.Nodes.push_back(ReadNode(node));
        for (const auto& animation : source_.animations) model_.Clips.push_back(ReadClip(animation));
        // Without a default scene the index is -1, and the first scene is taken.
        const auto& scene = source_.scenes.at(std::max(source_.defaultScene, 0));
        model_.Roots = scene.nodes;
        model_.Traits = ReadTraits(scene.extras_json_string, "scene");
        CheckTree();
    }

private:
    [[noreturn]] void Fail(std::string_view problem) const { throw LoadError(fmt::format("{}: {}", file_, problem)); }

    void Parse() {
        const std::string bytes = ReadAsset(file_);
        tinygltf::TinyGLTF parser;
        parser.SetStoreOriginalJSONForExtrasAndExtensions(true);
        parser.SetImageLoader(KeepEncoded, nullptr);
        std::string error, warning;
        if (!parser.LoadBinaryFromMemory(&source_, &error, &warning,
                                         reinterpret_cast<const unsigned char*>(bytes.data()),
                                         unsigned(bytes.size()))) {
            Fail(error.substr(0, error.find('\n')));
        }
    }

    // Walks the tree from the roots with a stack of its own. A cycle that can be reached meets a
    // node twice and so fails as well, which is what lets AddNodes recurse without a guard.
    void CheckTree() const {
        std::vector<bool> placed(model_.Nodes.size());
        std::vector<int> waiting = model_.Roots;
        while (!waiting.empty()) {
            const int index = waiting.back();
            waiting.pop_back();
            const ModelFile::Node& node = model_.Nodes.at(index);
            if (placed[index]) Fail(fmt::format("node {} has two parents", node.Name));
            placed[index] = true;
            waiting.insert(waiting.end(), node.Children.begin(), node.Children.end());
        }
        // Bones are checked here, not in ReadNode, because they may name nodes that are read
        // later.
        for (const ModelFile::Node& node : model_.Nodes) {
            for (const int bone : node.Bones) {
                if (!placed.at(bone)) Fail(fmt::format("a bone of {} is not in the scene", node.Name));
            }
        }
    }

    /// An accessor's elements, missing components being 0. A matrix takes four.
    std::vector<Vec4> Elements(int index) const {
        const auto& accessor = source_.accessors.at(index);
        const auto& view = source_.bufferViews.at(accessor.bufferView);
        const auto& bytes = source_.buffers.at(view.buffer).data;
        const int width = tinygltf::GetNumComponentsInType(accessor.type);
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int stride = accessor.ByteStride(view);
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // The last element needs just its own bytes, not a full stride: three elements of 12
        // bytes, 16 apart, need 2 * 16 + 12 = 44. An empty accessor fails too, so callers get at
        // least one element.
        if (stride <= 0 || accessor.count == 0 || accessor.count > bytes.size() || start > bytes.size() ||
            start + (accessor.count - 1) * stride + std::size_t(width) * size > bytes.size()) {
            Fail(fmt::format("accessor {} does not fit its buffer", index));
        }
        const auto read = accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT ? ReadNumber<float>
                          : size == 1                                             ? ReadNumber<std::uint8_t>
                          : size == 2                                             ? ReadNumber<std::uint16_t>
                                                                                  : ReadNumber<std::uint32_t>;
        // One to four components fill one vector, and the 16 of a 4x4 matrix fill four, column by
        // column: component 13 goes to column 3, row 1.
        const int columns = (width + 3) / 4;
        std::vector<Vec4> elements(accessor.count * columns, Vec4(0));
        for (std::size_t i = 0; i < accessor.count; ++i) {
            for (int j = 0; j < width; ++j) {
                elements[i * columns + j / 4][j % 4] = read(&bytes[start + i * stride + j * size], accessor.normalized);
            }
        }
        return elements;
    }

    // An absent attribute gives an empty list, which ReadVertices takes as a sign to keep
    // defaults, while ReadSkin's at() rejects it.
    std::vector<Vec4> Attribute(const tinygltf::Primitive& primitive, const std::string& name) const {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? std::vector<Vec4>() : Elements(found->second);
    }

    NodeTraits ReadTraits(const std::string& json, std::string_view owner) const {
        return json.empty() ? NodeTraits() : NodeTraits(Data::Parse(json, fmt::format("{}: {}", file_, owner)));
    }

    SharedMaterial ReadMaterial(const tinygltf::Material& source) const {
        const auto& surface = source.pbrMetallicRoughness;
        const Vec4 base = ToVector(surface.baseColorFactor, Vec4(1));
        // The factors are linear, so colours are converted, but alpha is not a colour and stays.
        Material material{.BaseColor = Color(ToDisplay(base), base.a),
                          .Emission = Color(ToDisplay(ToVector(source.emissiveFactor, Vec4(0))), 1),
                          .IsTransparent = source.alphaMode == "BLEND"};
        if (surface.baseColorTexture.index >= 0) {
            // Goes from texture to image, as Textures has one entry per image. The address lasts,
            // since Read adds no textures after this.
            material.BaseTexture = &model_.Textures.at(source_.textures.at(surface.baseColorTexture.index).source);
        }
        if (const auto extras = ReadTraits(source.extras_json_string, source.name).Extras) {
            material.IsUnlit = extras->BoolOr("unlit", false);
            if (extras->Has("lightmap")) material.Lightmap = LoadTexture((*extras)["lightmap"].AsString());
        }
        return MakeMaterial(material);
    }

    // The positions set the number of vertices. A shorter list of another attribute makes at()
    // throw instead of leaving some vertices half filled.
    void ReadVertices(const tinygltf::Primitive& primitive, Mesh& mesh) const {
        const auto positions = Attribute(primitive, "POSITION"), normals = Attribute(primitive, "NORMAL");
        const auto colors = Attribute(primitive, "COLOR_0");
        const auto uvs = Attribute(primitive, "TEXCOORD_0"), secondUvs = Attribute(primitive, "TEXCOORD_1");
        mesh.Vertices.resize(positions.size());
        for (std::size_t i = 0; i < positions.size(); ++i) {
            Mesh::Vertex& vertex = mesh.Vertices[i];
            vertex.Position = positions[i] * MirrorPoint;
            if (!normals.empty()) vertex.Normal = normals.at(i) * MirrorPoint;
            if (!colors.empty()) {
                vertex.Albedo = ToDisplay(colors.at(i));
                // The alpha of a vertex colour carries gloss, not opacity.
                vertex.Gloss = colors[i].a;
            }
            if (!uvs.empty()) vertex.Uv = uvs.at(i);
            vertex.LightmapUv = secondUvs.empty() ? vertex.Uv : Vec2(secondUvs.at(i));
        }
    }

    void ReadTriangles(const tinygltf::Primitive& primitive, Mesh& mesh) const {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) Fail("a mesh is not made of triangles");
        if (primitive.indices < 0) {
            mesh.Indices.resize(mesh.Vertices.size());
            std::iota(mesh.Indices.begin(), mesh.Indices.end(), 0);
        } else {
            for (const Vec4& index : Elements(primitive.indices)) {
                // Written as a negation so that NaN fails too.
                if (!(index.x >= 0 && index.x < float(mesh.Vertices.size()))) Fail("a triangle lacks a vertex");
                mesh.Indices.push_back(std::uint32_t(index.x));
            }
        }
        if (mesh.Indices.size() % 3 != 0) Fail("a triangle lacks a vertex");
        // Mirroring X turns each triangle's winding around, and swapping two corners turns it
        // back: 0, 1, 2 becomes 2, 1, 0.
        for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) std::swap(mesh.Indices[i], mesh.Indices[i + 2]);
    }

    void ReadSkin(const tinygltf::Primitive& primitive, const tinygltf::Skin& skin, Mesh& mesh) const {
        const auto columns = Elements(skin.inverseBindMatrices);
        mesh.Bones.resize(skin.joints.size());
        for (std::size_t i = 0; i < mesh.Bones.size() * 4; ++i) {
            // Mirrors both sides of the matrix, as it takes mirrored points and must give mirrored
            // points. The first product flips the x of each column, the second the whole first
            // column, so their shared element keeps its sign.
            mesh.Bones[i / 4].FromMesh[int(i % 4)] = columns.at(i) * MirrorPoint * MirrorPoint[int(i % 4)];
        }
        const auto joints = Attribute(primitive, "JOINTS_0"), weights = Attribute(primitive, "WEIGHTS_0");
        mesh.Influences.resize(mesh.Vertices.size());
        for (std::size_t i = 0; i < mesh.Vertices.size(); ++i) {
            const Vec4 joint = joints.at(i), weight = weights.at(i);
            // Puts the heaviest influence first: weights 0.1, 0.6, 0, 0.3 give the order 1, 3, 0,
            // 2.
            std::array order{0, 1, 2, 3};
            std::sort(order.begin(), order.end(), [&](int a, int b) { return weight[a] > weight[b]; });
            for (int slot = 0; slot < 4; ++slot) {
                if (!(joint[slot] >= 0 && joint[slot] < float(mesh.Bones.size()))) Fail("a vertex lacks its bone");
                mesh.Influences[i].Bones[slot] = std::uint16_t(joint[order[slot]]);
                mesh.Influences[i].Weights[slot] = weight[order[slot]];
            }
        }
    }

    // Keeps one set of meshes for each pair of mesh and skin, so nodes with the same pair share
    // them. A mesh used with two skins is built twice, because bones and influences are stored in
    // it. The reference stays valid while the map grows.
    const std::vector<ModelFile::Surface>& Surfaces(int meshIndex, int skinIndex) {
        const auto [entry, isNew] = surfaces_.try_emplace({meshIndex, skinIndex});
        if (!isNew) return entry->second;
        for (const auto& primitive : source_.meshes.at(meshIndex).primitives) {
            // Surfaces hold the address of this mesh; a deque does not move its elements when it
            // grows at the end.
            Mesh& mesh = model_.Meshes.emplace_back();
            ReadVertices(primitive, mesh);
            ReadTriangles(primitive, mesh);
            if (skinIndex >= 0) ReadSkin(primitive, source_.skins.at(skinIndex), mesh);
            mesh.Measure();
            entry->second.push_back(
                {&mesh, primitive.material < 0 ? MakeMaterial({}) : materials_.at(primitive.material)});
        }
        return entry->second;
    }

    ModelFile::Node ReadNode(const tinygltf::Node& source) {
        // Just translation, rotation and scale are read below, so a matrix would be lost
        // unnoticed.
        if (!source.matrix.empty()) Fail(fmt::format("node {} is placed by a matrix", source.name));
        // The file stores x, y, z, w, while Quat takes w first.
        const Vec4 turn = ToVector(source.rotation, {0, 0, 0, 1}) * MirrorRotation;
        // The name ends at the first dot: Wheel.001 becomes Wheel. Scale needs no mirroring, since
        // a negated axis is stretched just the same.
        ModelFile::Node node{.Name = source.name.substr(0, source.name.find('.')),
                             .Position = ToVector(source.translation, Vec4(0)) * MirrorPoint,
                             .Rotation = glm::normalize(Quat(turn.w, turn.x, turn.y, turn.z)),
                             .Scale = ToVector(source.scale, Vec4(1)),
                             .Traits = ReadTraits(source.extras_json_string, source.name),
                             .Children = source.children};
        if (source.mesh >= 0) node.Surfaces = Surfaces(source.mesh, source.skin);
        if (source.skin >= 0) node.Bones = source_.skins.at(source.skin).joints;
        return node;
    }

    AnimationClip ReadClip(const tinygltf::Animation& source) const {
        using enum AnimationTrack::Property;
        AnimationClip clip{.Name = source.name};
        for (const auto& channel : source.channels) {
            const auto& sampler = source.samplers.at(channel.sampler);
            const std::string& path = channel.target_path;
            AnimationTrack track{.Node = model_.Nodes.at(channel.target_node).Name,
                                 .Target = path == "translation" ? Position : (path == "rotation" ? Rotation : Scale),
                                 .Values = Elements(sampler.output)};
            for (const Vec4& time : Elements(sampler.input)) track.Times.push_back(time.x);
            // Cubic splines store three values per key, so the differing counts reject them. Morph
            // weights can match in count, hence the test by name.
            if (path == "weights" || track.Times.size() != track.Values.size()) {
                Fail(fmt::format("clip {} has keys that are not plain poses", clip.Name));
            }
            if (track.Target != Scale) {
                for (Vec4& value : track.Values) value *= track.Target == Position ? MirrorPoint : MirrorRotation;
            }
            clip.Seconds = std::max(clip.Seconds, track.Times.back());
            clip.Tracks.push_back(std::move(track));
        }
        return clip;
    }

    std::string file_;
    ModelFile& model_;
    tinygltf::Model source_;
    std::vector<SharedMaterial> materials_;
    std::map<std::pair<int, int>, std::vector<ModelFile::Surface>> surfaces_;
};

}  // namespace

NodeTraits::NodeTraits(Data extras) : Extras(extras) {
    for (const auto& [key, isTrigger] : {std::pair("solid", false), std::pair("trigger", true)}) {
        if (!extras.Has(key)) continue;
        // One node can ask for both boxes. Each is six numbers, the centre and then the size.
        const std::vector<float> box = extras[key].AsFloats(6);
        Boxes.push_back({{box[0], box[1], box[2]}, {box[3], box[4], box[5]}, isTrigger});
    }
    if (extras.Has("tag")) Tag = extras["tag"].AsString();
    if (extras.Has("layer")) OnLayer = ToLayer(extras["layer"]);
    if (extras.Has("color")) Tint = extras["color"].AsColor();
    if (extras.Has("volume")) {
        // Of the cells just the middle number is kept: 8, 4, 6 gives 4 slices.
        Light = Volume{extras["volume"].AsString(), extras["size"].AsVec3(), int(extras["cells"].AsVec3().y)};
    }
    NestedModel = extras.StringOr("model", "");
    IsHidden = extras.BoolOr("hidden", false);
}

const ModelFile& ModelFile::Load(std::string_view name) {
    static AssetCache<ModelFile> models;
    return models.Get(name, [&] {
        const std::string file = fmt::format("models/{}.glb", name);
        // The model lives on the heap from the start, so the pointers from its surfaces and
        // materials to its meshes and textures still hold when the unique_ptr is handed on.
        auto model = std::make_unique<ModelFile>();
        try {
            Reader(file, *model).Read();
        } catch (const std::out_of_range&) {
            throw LoadError(fmt::format("{}: refers to something that it does not hold", file));
        }
        return model;
    });
}

}  // namespace engine
