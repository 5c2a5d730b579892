/*
 * Turns the bytes of a binary glTF file into a Model with its nodes, meshes, materials and clips.
 * The constructor of Reader parses the file; Read then walks the node tree from its single root
 * and only afterwards reads the animations, because their channels refer to nodes by their place
 * in the model and take their rest values from there. Positions, normals and rotations are
 * mirrored in x on the way in, and triangles are rewound to match. What cannot be read is thrown
 * as an exception. A Reader is good for one Read, which moves its results out.
 */
#include "platform/render/GlbReader.h"

#include <cstring>
#include <map>
#include <numeric>

#include <tiny_gltf.h>

#include "platform/render/Mesh.h"

namespace {

namespace gltf = tinygltf;
using Property = ClipChannel::Property;

// Any other text, or none, makes ReadClip choose WrapMode::Once.
const std::map<std::string, WrapMode> WrapModes{{"loop", WrapMode::Loop}, {"hold", WrapMode::ClampForever}};
// ReadClip skips channels whose target is not listed here, such as "weights".
const std::map<std::string, Property> Properties{
    {"translation", Property::Position}, {"rotation", Property::Rotation}, {"scale", Property::Scale}};

/// Mirrors x.
Vec4 ToGameSpace(Vec4 value, Property property) {
    // Factors along the axes are the same in a mirror image.
    if (property == Property::Scale) return value;
    // A position (1, 2, 3) becomes (-1, 2, 3). A rotation, held as x, y, z, w, keeps its turn
    // about x and reverses those about y and z: (0, 0.7, 0, 0.7) becomes (0, -0.7, 0, 0.7).
    return value * (property == Property::Position ? Vec4(-1, 1, 1, 1) : Vec4(1, -1, -1, 1));
}

Vec4 ToVec4(const std::vector<double>& numbers, Vec4 absent) {
    // Components beyond the given numbers keep the value of `absent`; a node without a rotation
    // thus gets the one that turns nothing.
    for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) absent[i] = static_cast<float>(numbers[i]);
    return absent;
}

Colour ToColour(Vec4 value) {
    return {value.r, value.g, value.b, value.a};
}

Json ToJson(const gltf::Value& value) {
    if (value.IsBool()) return value.Get<bool>();
    if (value.IsInt()) return value.Get<int>();
    if (value.IsReal()) return value.Get<double>();
    if (value.IsString()) return value.Get<std::string>();
    // What is left is an array, an object or nothing. At most one of the loops runs, and for
    // nothing the Json stays as constructed.
    Json json;
    for (size_t i = 0; i < value.ArrayLen(); ++i) json.Append(ToJson(value.Get(static_cast<int>(i))));
    for (const std::string& key : value.Keys()) json.Set(key, ToJson(value.Get(key)));
    return json;
}

template <class T>
float ReadAs(const unsigned char* bytes, bool normalised) {
    T value;
    // Copied rather than cast, since the bytes need not be aligned for T.
    std::memcpy(&value, bytes, sizeof(T));
    // A normalised byte of 255 becomes 1, and 51 becomes 0.2.
    return static_cast<float>(value) / (normalised ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
}

float ReadNumber(const unsigned char* bytes, const gltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadAs<float>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadAs<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadAs<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadAs<std::uint32_t>(bytes, false);
        default: throw std::runtime_error("An accessor's number type is not supported");
    }
}

class Reader {
public:
    explicit Reader(std::string_view bytes) {
        std::string error, warning;
        if (!gltf::TinyGLTF().LoadBinaryFromMemory(
                &m_File, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())) {
            throw std::runtime_error(error);
        }
    }

    Model Read() {
        // The default scene is -1 when the file names none, which selects the first; a file
        // without scenes throws here.
        const auto& roots = m_File.scenes.at(std::max(m_File.defaultScene, 0)).nodes;
        if (roots.size() != 1) throw std::runtime_error("It must have exactly one root node");
        AddNode(roots[0], std::nullopt);
        for (const gltf::Animation& animation : m_File.animations) m_Clips.clips.push_back(ReadClip(animation));
        if (!m_Clips.clips.empty()) m_Model.clips = std::make_shared<ClipSet>(std::move(m_Clips));
        // A member is not moved on return by itself; without this the whole model would be copied.
        return std::move(m_Model);
    }

private:
    void AddNode(int fileIndex, std::optional<size_t> parent) {
        // Taken before the node is added, so it is the node's own place. Children are added after
        // it, so a parent always comes before its children in the list.
        const size_t index = m_Model.nodes.size();
        // This also stops a node that is its own ancestor, which would otherwise recurse without
        // end.
        if (!m_NodeIndices.emplace(fileIndex, index).second) throw std::runtime_error("A node has two parents");
        const gltf::Node& node = m_File.nodes.at(fileIndex);
        // glTF stores x, y, z, w, whereas the rotation below is built with w first.
        const Vec4 turn = ToGameSpace(ToVec4(node.rotation, {0, 0, 0, 1}), Property::Rotation);
        m_Model.nodes.push_back({.name = node.name,
                                 .parent = parent,
                                 .position = ToGameSpace(ToVec4(node.translation, Vec4(0)), Property::Position),
                                 .rotation = {turn.w, turn.x, turn.y, turn.z},
                                 .scale = ToVec4(node.scale, Vec4(1)),
                                 .parts = PartsOf(node.mesh),
                                 .extras = ToJson(node.extras)});
        for (const int child : node.children) AddNode(child, index);
    }

    // Keeps the parts by mesh, so nodes that show the same mesh share its vertices instead of
    // reading them again. A node without a mesh has index -1 and gets an empty list.
    const std::vector<Model::Part>& PartsOf(int mesh) {
        const auto [parts, isNew] = m_Parts.try_emplace(mesh);
        if (!isNew || mesh < 0) return parts->second;
        for (const gltf::Primitive& primitive : m_File.meshes.at(mesh).primitives) {
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw std::runtime_error("A mesh is not made of triangles");
            parts->second.push_back({ReadMesh(primitive), ReadMaterial(primitive.material)});
        }
        return parts->second;
    }

    std::shared_ptr<const Mesh> ReadMesh(const gltf::Primitive& primitive) const {
        // Positions are required, and a primitive without them throws. Their number decides how
        // many vertices there are.
        const auto positions = ReadAccessor(primitive.attributes.at("POSITION"));
        const auto attribute = [&](const char* name, Vec4 absent) {
            auto values =
                primitive.attributes.contains(name) ? ReadAccessor(primitive.attributes.at(name)) : std::vector<Vec4>();
            // Fills in an attribute that is missing altogether, and also brings one of a different
            // length to one value per position, so the loop below can index all three alike.
            values.resize(positions.size(), absent);
            return values;
        };
        const auto normals = attribute("NORMAL", {0, 1, 0, 0}), colours = attribute("COLOR_0", Vec4(1));
        std::vector<Vertex> vertices;
        vertices.reserve(positions.size());
        for (size_t i = 0; i < positions.size(); ++i) {
            vertices.emplace_back(ToGameSpace(positions[i], Property::Position),
                                  ToGameSpace(normals[i], Property::Position), ToColour(colours[i]));
        }
        return std::make_shared<Mesh>(std::move(vertices), ReadIndices(primitive.indices, positions.size()));
    }

    std::vector<std::uint32_t> ReadIndices(int accessor, size_t vertexCount) const {
        // Without an accessor the vertices are taken in order: 0, 1, 2 and so on. With one, the
        // list starts empty and iota does nothing. Either way each triangle's last two corners are
        // swapped at the end, so 0, 1, 2 becomes 0, 2, 1.
        std::vector<std::uint32_t> indices(accessor < 0 ? vertexCount : 0);
        std::iota(indices.begin(), indices.end(), 0);
        if (accessor >= 0) {
            for (const Vec4& index : ReadAccessor(accessor)) indices.push_back(TruncateToInt(index.x));
        }
        // Mirroring reverses the winding.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        return indices;
    }

    Material ReadMaterial(int index) const {
        if (index < 0) return {};
        const gltf::Material& source = m_File.materials.at(index);
        Material material{.colour = ToColour(ToVec4(source.pbrMetallicRoughness.baseColorFactor, Vec4(1))),
                          .lit = !source.extensions.contains("KHR_materials_unlit")};
        if (source.alphaMode == "BLEND") material.blend = Material::Blend::Alpha;
        // Comes after the check for "BLEND", so the extra wins when a material has both.
        if (ToJson(source.extras)["additive"].AsBool()) material.blend = Material::Blend::Additive;
        return material;
    }

    Clip ReadClip(const gltf::Animation& animation) {
        const Json extras = ToJson(animation.extras);
        const auto wrap = WrapModes.find(extras["wrap"].AsText());
        Clip clip{.name = animation.name,
                  .wrapMode = wrap != WrapModes.end() ? wrap->second : WrapMode::Once,
                  .autoplay = extras["autoplay"].AsBool()};
        for (const gltf::AnimationChannel& channel : animation.channels) {
            const auto property = Properties.find(channel.target_path);
            if (property == Properties.end()) continue;
            Clip::Track& track =
                clip.tracks.emplace_back(ReadTrack(animation.samplers.at(channel.sampler), property->second));
            // Throws for a node that the walk from the root did not reach.
            track.channel = ChannelFor(m_NodeIndices.at(channel.target_node), property->second);
            // ReadTrack returns no track without times, so there is a last one. Tracks that end at
            // 1.5 and 2 make a clip of length 2.
            clip.length = std::max(clip.length, track.times.back());
        }
        return clip;
    }

    Clip::Track ReadTrack(const gltf::AnimationSampler& sampler, Property property) const {
        Clip::Track track;
        for (const Vec4& time : ReadAccessor(sampler.input)) track.times.push_back(time.x);
        for (const Vec4& value : ReadAccessor(sampler.output)) track.values.push_back(ToGameSpace(value, property));
        // This also refuses cubic spline samplers, which store three values for each time.
        if (track.times.empty() || track.times.size() != track.values.size()) {
            throw std::runtime_error("A clip needs one value for each of its times");
        }
        return track;
    }

    // Gives each pair of node and property one channel that all clips share. A new pair takes the
    // current number of channels as its index, so the map and the list must grow together.
    size_t ChannelFor(size_t nodeIndex, Property property) {
        const auto [known, isNew] = m_Channels.try_emplace({nodeIndex, property}, m_Clips.channels.size());
        if (isNew) {
            const Model::Node& node = m_Model.nodes[nodeIndex];
            // Indexed by the property's number, so the order here must follow that of the enum.
            // The rotation is laid out as x, y, z, w like the values of the tracks, and all three
            // come from the node, which is already mirrored.
            const std::array rests{Vec4(node.position, 0),
                                   Vec4(node.rotation.x, node.rotation.y, node.rotation.z, node.rotation.w),
                                   Vec4(node.scale, 0)};
            m_Clips.channels.push_back({nodeIndex, property, rests[static_cast<size_t>(property)]});
        }
        return known->second;
    }

    /// The components that an element lacks are 1.
    std::vector<Vec4> ReadAccessor(int index) const {
        const gltf::Accessor& accessor = m_File.accessors.at(index);
        const gltf::BufferView& view = m_File.bufferViews.at(accessor.bufferView);
        const auto& data = m_File.buffers.at(view.buffer).data;
        const int width = gltf::GetNumComponentsInType(accessor.type);
        const int size = gltf::GetComponentSizeInBytes(accessor.componentType);
        // When the view declares no stride, this is the size of one tightly packed element.
        const int stride = accessor.ByteStride(view);
        const size_t start = view.byteOffset + accessor.byteOffset;
        // An element must fit into a Vec4, which rules out the larger matrices. A count of 0 is
        // refused because `count - 1` below would wrap around.
        const bool isSound =
            stride > 0 && width <= 4 && accessor.count > 0 && std::max(start, accessor.count) <= data.size();
        // The last element needs only its own bytes, not a full stride: three elements of 12
        // bytes, 16 apart, end at 2 * 16 + 12 = 44.
        if (!isSound || start + (accessor.count - 1) * stride + width * size > data.size()) {
            throw std::runtime_error("An accessor does not fit its buffer");
        }
        // A colour of three components gets its alpha of 1 from here.
        std::vector<Vec4> elements(accessor.count, Vec4(1));
        for (size_t i = 0; i < elements.size(); ++i) {
            for (int part = 0; part < width; ++part)
                elements[i][part] = ReadNumber(&data[start + i * stride + part * size], accessor);
        }
        return elements;
    }

    gltf::Model m_File;
    Model m_Model;
    ClipSet m_Clips;
    // From a node's index in the file to its place in the model; the two differ because the model
    // lists nodes in the order of the walk.
    std::map<int, size_t> m_NodeIndices;
    std::map<int, std::vector<Model::Part>> m_Parts;
    // From a node's place in the model and a property to the channel's place in
    // `m_Clips.channels`.
    std::map<std::pair<size_t, Property>, size_t> m_Channels;
};

}  // namespace

Model ReadGlb(std::string_view bytes) {
    return Reader(bytes).Read();
}
