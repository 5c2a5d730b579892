/*
 * Builds a complete glTF model in memory and then writes it out as one binary file. Document walks
 * the node tree first, giving each node an index and splitting its mesh by finish into indexed
 * primitives, and then samples the clips, which look up their targets by node name. Vertex, index
 * and animation data all pass through AddData into a single shared buffer. Because x is mirrored,
 * positions, normals, rotations and triangle winding have to change together, or surfaces would
 * turn inside out and poses would bend the wrong way. Non-finite vertices and clips without a
 * valid target throw before the output file is opened.
 */
#include "kit/GlbWriter.h"

#include <algorithm>
#include <fstream>
#include <span>
#include <type_traits>

#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

namespace {

namespace gltf = tinygltf;
using Object = gltf::Value::Object;
using Array = gltf::Value::Array;

constexpr float SamplesPerSecond = 30;
constexpr int LeastSamples = 16;
// The largest distance at which a sampled pose still counts as lying on the line between its
// neighbours; raising it gives smaller files and coarser motion.
constexpr float SampleTolerance = 5e-4f;
constexpr const char* UnlitExtension = "KHR_materials_unlit";
// Enum values are cast to indices into these three lists, so the order here must follow the order
// of the enumerators.
constexpr std::array FinishNames{"Lit", "Unlit", "Blend", "Additive"};
constexpr std::array WrapNames{"once", "loop", "hold"};
constexpr std::array ChannelNames{"translation", "rotation", "scale"};

Vec3 Mirrored(Vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}

/// An item as bytes: a number as itself, a vector as its components, since vectors that start at zero are not trivially
/// copyable as a whole.
template <class T>
const unsigned char* BytesOf(const T& item) {
    if constexpr (std::is_arithmetic_v<T>) {
        return reinterpret_cast<const unsigned char*>(&item);
    } else {
        // AddData copies sizeof(T) bytes starting at the first component, so the vector must be
        // tightly packed: three floats must take exactly 12 bytes, or padding would reach the
        // file.
        static_assert(sizeof(T) == T::length() * sizeof(typename T::value_type));
        return reinterpret_cast<const unsigned char*>(glm::value_ptr(item));
    }
}

// A reflection in x keeps turns about the x axis and reverses those about y and z, hence the two
// changed signs. The result is in glTF's order, x, y, z, w.
glm::vec4 MirroredRotation(Vec3 euler) {
    const glm::quat rotation = Rotation(euler);
    return {rotation.x, -rotation.y, -rotation.z, rotation.w};
}

std::vector<double> Numbers(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

template <class T>
gltf::Value ValueOf(const T& value) {
    return gltf::Value(value);
}

// Rounds to five decimals after widening, so that 0.1f is stored as 0.1 and not as 0.10000000149.
gltf::Value ValueOf(float number) {
    return gltf::Value(std::round(double(number) * 1e5) / 1e5);
}

gltf::Value ValueOf(const char* text) {
    return gltf::Value(std::string(text));
}

gltf::Value ValueOf(const Vec3& vector) {
    return gltf::Value(Array{ValueOf(vector.x), ValueOf(vector.y), ValueOf(vector.z)});
}

// The centre is written in game space: unlike node positions, nothing in the extras is mirrored.
gltf::Value ValueOf(const Collider& collider) {
    return gltf::Value(Object{{"shape", ValueOf(collider.shape == Collider::Shape::Box ? "box" : "wedge")},
                              {"center", ValueOf(collider.centre)},
                              {"size", ValueOf(collider.size)}});
}

// ListOf is a template and finds only the overloads declared above it, so this one has to be
// announced before ListOf is defined.
gltf::Value ValueOf(const Behaviour& component);

template <class T>
gltf::Value ListOf(const std::vector<T>& items) {
    Array list;
    for (const T& item : items) list.push_back(ValueOf(item));
    return gltf::Value(list);
}

gltf::Value ValueOf(const std::vector<std::string>& names) {
    return ListOf(names);
}

gltf::Value ValueOf(const Behaviour& component) {
    Object object{{"type", ValueOf(component.type)}};
    for (const auto& [field, value] : component.fields) {
        // The visitor picks the ValueOf overload for whichever type the field holds, so a new
        // alternative in Behaviour::Value needs an overload that accepts it.
        object[field] = std::visit([](const auto& held) { return ValueOf(held); }, value);
    }
    return gltf::Value(object);
}

// Records only what differs from a node's defaults; a plain node gets an empty value instead of an
// empty object.
gltf::Value ExtrasOf(const Node& node) {
    Object extras;
    if (!node.tag.empty()) extras["tag"] = ValueOf(node.tag);
    if (node.layer != 0) extras["layer"] = ValueOf(node.layer);
    if (!node.active) extras["active"] = ValueOf(false);
    if (!node.colliders.empty()) extras["colliders"] = ListOf(node.colliders);
    if (!node.components.empty()) extras["components"] = ListOf(node.components);
    return extras.empty() ? gltf::Value() : gltf::Value(extras);
}

/// The triangles of one finish, with equal corners shared.
struct IndexedMesh {
    IndexedMesh(const Mesh& mesh, Finish finish) {
        // Corners are equal when they match after rounding: positions to 1/10000, normals to 1/50,
        // colours to 8 bits. At x = 0.50001 and 0.50003 both keys hold 5000, so the corners share
        // one entry, which keeps the exact position of whichever came first.
        std::map<std::array<int, 10>, uint32_t> known;
        for (const Triangle& triangle : mesh.triangles) {
            if (triangle.finish != finish) continue;
            for (int i : {0, 2, 1}) {  // Mirroring reverses the winding.
                const auto& [position, normal, colour] = triangle.corners[i];
                // A NaN or infinity in any component makes the dot product non-finite, so one test
                // covers both vectors. It must come before the rounding below, since such values
                // have no integer equivalent.
                if (!std::isfinite(glm::dot(position, normal))) throw std::runtime_error("A vertex is not a number");
                const glm::vec4 shade = glm::clamp(glm::vec4(colour.r, colour.g, colour.b, colour.a), 0.0f, 1.0f);
                const glm::ivec4 c = glm::round(shade * 255.0f);
                const glm::ivec3 p = glm::round(position * 1e4f), n = glm::round(normal * 50.0f);
                // The current vertex count is the index this corner will take if it is new; a
                // known corner keeps the index it was first given.
                const auto [entry, isNew] =
                    known.try_emplace({p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a}, uint32_t(positions.size()));
                indices.push_back(entry->second);
                if (!isNew) continue;
                positions.push_back(Mirrored(position));
                normals.push_back(Mirrored(normal));
                colours.emplace_back(c);
            }
        }
    }

    std::vector<Vec3> positions, normals;
    std::vector<glm::u8vec4> colours;
    std::vector<uint32_t> indices;
};

/// A track's poses, without those that lie on the line between their neighbours.
struct Samples {
    Samples(const Clip& clip, const Clip::Track& track, const Node& rest) {
        // A two-second clip gets 60 steps and so 61 poses, while one of 0.2 seconds is raised from
        // 6 steps to 16, so that short, fast motion keeps its shape.
        const int steps = std::max(LeastSamples, int(std::ceil(clip.seconds * SamplesPerSecond)));
        std::vector<glm::vec4> all;
        for (int i = 0; i <= steps; ++i) {
            glm::vec4 pose = Pose(track.channel, track.motion(float(i) / steps), rest);
            // A quaternion and its negative are the same rotation. Choosing the sign nearer to the
            // previous pose makes interpolation take the short way round and lets IsStraight
            // compare like with like.
            if (track.channel == Clip::Channel::Turn && i > 0 && glm::dot(pose, all.back()) < 0) pose = -pose;
            all.push_back(pose);
        }
        for (int i = 0, kept = 0; i <= steps; ++i) {
            // The run goes from the last kept pose to the one after this, so a pose is dropped
            // only if every pose skipped since then still fits the line. The first and last are
            // always kept, and a motionless track shrinks to those two.
            if (i > 0 && i < steps && IsStraight(std::span(all).subspan(kept, i - kept + 2))) continue;
            times.push_back(clip.seconds * (float(i) / steps));
            poses.push_back(all[i]);
            kept = i;
        }
    }

    // Track values are relative to the node at rest: moves and turns are added and scales
    // multiplied, so a rest scale of 2 with a value of 0.5 gives 1. The fourth component of a move
    // or scale is filler that Sampler drops.
    static glm::vec4 Pose(Clip::Channel channel, Vec3 value, const Node& rest) {
        if (channel == Clip::Channel::Turn) return MirroredRotation(rest.euler + value);
        return {channel == Clip::Channel::Move ? Mirrored(rest.position + value) : rest.scale * value, 0};
    }

    static bool IsStraight(std::span<const glm::vec4> run) {
        for (size_t i = 1; i + 1 < run.size(); ++i) {
            // Poses are evenly spaced in time, so the share of the index is also the share of
            // time: in a run of three, the middle pose is compared with the halfway point.
            const glm::vec4 expected = glm::mix(run.front(), run.back(), float(i) / float(run.size() - 1));
            if (glm::distance(run[i], expected) > SampleTolerance) return false;
        }
        return true;
    }

    std::vector<float> times;
    std::vector<glm::vec4> poses;
};

class Document {
public:
    // Nodes must be added before clips, because AddClip finds its targets in the map that AddNode
    // fills.
    explicit Document(const Model& model) {
        m_File.asset.version = "2.0";
        m_File.asset.generator = "marigold-bake-models";
        m_File.scenes.emplace_back().nodes = {AddNode(model.root)};
        m_File.defaultScene = 0;
        for (const Clip& clip : model.clips) AddClip(clip);
    }

    bool Write(std::ostream& stream) { return gltf::TinyGLTF().WriteGltfSceneToStream(&m_File, stream, false, true); }

private:
    int AddNode(const Node& node) {
        const int index = int(m_File.nodes.size());
        m_File.nodes.emplace_back();
        // The first node of a name wins, in the same parent-before-children order as Node::Find,
        // so clips and Find agree on duplicates. The pointer leads into the caller's model and is
        // used only during construction.
        m_Nodes.try_emplace(node.name, index, &node);

        // The node is built aside and moved into its reserved slot at the end, because adding
        // children grows the node list and would invalidate a reference into it.
        gltf::Node written;
        written.name = node.name;
        written.extras = ExtrasOf(node);
        // Position, scale and rotation are left out at their defaults, which glTF assumes when
        // they are absent.
        if (node.position != Vec3(0)) written.translation = Numbers(Mirrored(node.position));
        if (node.scale != Vec3(1)) written.scale = Numbers(node.scale);
        if (node.euler != Vec3(0)) {
            const glm::vec4 rotation = MirroredRotation(node.euler);
            written.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
        }
        if (!node.mesh.triangles.empty()) written.mesh = AddMesh(node.mesh);
        for (const Node& child : node.children) written.children.push_back(AddNode(child));
        m_File.nodes[index] = std::move(written);
        return index;
    }

    int AddMesh(const Mesh& mesh) {
        gltf::Mesh& written = m_File.meshes.emplace_back();
        for (Finish finish : {Finish::Lit, Finish::Unlit, Finish::Blend, Finish::Additive}) {
            const IndexedMesh indexed(mesh, finish);
            // A finish without triangles is skipped, which also guarantees Primitive at least one
            // vertex to start its bounds from.
            if (!indexed.indices.empty()) written.primitives.push_back(Primitive(indexed, finish));
        }
        return int(m_File.meshes.size()) - 1;
    }

    gltf::Primitive Primitive(const IndexedMesh& mesh, Finish finish) {
        gltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = MaterialFor(finish);

        primitive.attributes["POSITION"] = AddData(mesh.positions, TINYGLTF_TYPE_VEC3, TINYGLTF_TARGET_ARRAY_BUFFER);
        Extent extent{mesh.positions[0], mesh.positions[0]};
        for (const Vec3& position : mesh.positions)
            extent = {glm::min(extent.low, position), glm::max(extent.high, position)};
        // The accessor at the back is the one AddData has just appended, so the limits must be set
        // before the next call. glTF requires them for positions.
        m_File.accessors.back().minValues = Numbers(extent.low);
        m_File.accessors.back().maxValues = Numbers(extent.high);

        primitive.attributes["NORMAL"] = AddData(mesh.normals, TINYGLTF_TYPE_VEC3, TINYGLTF_TARGET_ARRAY_BUFFER);
        primitive.attributes["COLOR_0"] = AddData(mesh.colours, TINYGLTF_TYPE_VEC4, TINYGLTF_TARGET_ARRAY_BUFFER,
                                                  TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
        m_File.accessors.back().normalized = true;

        constexpr int Target = TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER;
        // 16-bit indices stay clear of 65535, which glTF reserves: 65534 vertices, with 65533 as
        // the highest index, still fit, and one more switches to 32 bits.
        primitive.indices =
            mesh.positions.size() < 0xffff
                ? AddData(std::vector<uint16_t>(mesh.indices.begin(), mesh.indices.end()), TINYGLTF_TYPE_SCALAR, Target,
                          TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT)
                : AddData(mesh.indices, TINYGLTF_TYPE_SCALAR, Target, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
        return primitive;
    }

    // Materials are shared across the whole document, one for each finish in use, and created on
    // first request.
    int MaterialFor(Finish finish) {
        const auto [entry, isNew] = m_Materials.try_emplace(finish, int(m_File.materials.size()));
        if (!isNew) return entry->second;
        gltf::Material& material = m_File.materials.emplace_back();
        material.name = FinishNames[size_t(finish)];
        material.pbrMetallicRoughness.metallicFactor = 0;
        if (finish != Finish::Lit) {
            material.extensions[UnlitExtension] = gltf::Value(Object{});
            m_File.extensionsUsed = {UnlitExtension};
        }
        if (finish == Finish::Blend || finish == Finish::Additive) material.alphaMode = "BLEND";
        // glTF has no additive alpha mode, so the material is written as blended and marked in its
        // extras for the reader to tell apart.
        if (finish == Finish::Additive) material.extras = gltf::Value(Object{{"additive", ValueOf(true)}});
        return entry->second;
    }

    void AddClip(const Clip& clip) {
        if (clip.tracks.empty()) throw std::runtime_error("The clip \"" + clip.name + "\" moves nothing");
        gltf::Animation& animation = m_File.animations.emplace_back();
        animation.name = clip.name;
        Object extras{{"wrap", ValueOf(WrapNames[size_t(clip.wrap)])}};
        if (clip.autoplay) extras["autoplay"] = ValueOf(true);
        animation.extras = gltf::Value(extras);

        for (const Clip::Track& track : clip.tracks) {
            const auto target = m_Nodes.find(track.node);
            if (target == m_Nodes.end()) {
                throw std::runtime_error("The clip \"" + clip.name + "\" moves the missing node \"" + track.node +
                                         "\"");
            }
            gltf::AnimationChannel& channel = animation.channels.emplace_back();
            // Each track gets its own sampler, so the sampler count before the push below is the
            // index of the one about to be added.
            channel.sampler = int(animation.samplers.size());
            channel.target_node = target->second.first;
            channel.target_path = ChannelNames[size_t(track.channel)];
            animation.samplers.push_back(Sampler(Samples(clip, track, *target->second.second), track.channel));
        }
    }

    gltf::AnimationSampler Sampler(const Samples& samples, Clip::Channel channel) {
        gltf::AnimationSampler sampler;
        sampler.input = AddData(samples.times, TINYGLTF_TYPE_SCALAR);
        // Sample times rise from first to last, so the two ends are the limits that glTF requires
        // for animation input.
        m_File.accessors.back().minValues = {samples.times.front()};
        m_File.accessors.back().maxValues = {samples.times.back()};
        sampler.output =
            channel == Clip::Channel::Turn
                ? AddData(samples.poses, TINYGLTF_TYPE_VEC4)
                : AddData(std::vector<Vec3>(samples.poses.begin(), samples.poses.end()), TINYGLTF_TYPE_VEC3);
        return sampler;
    }

    /// Appends the items to the one buffer and returns their accessor.
    template <class T>
    int AddData(const std::vector<T>& items, int type, int target = 0, int component = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        if (m_File.buffers.empty()) m_File.buffers.emplace_back();
        std::vector<unsigned char>& data = m_File.buffers[0].data;
        gltf::BufferView& view = m_File.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = items.size() * sizeof(T);
        view.target = target;
        // Pads to a multiple of four so that the next view starts aligned: three 16-bit indices
        // take 6 bytes and reserve 8, while byteLength stays 6. There must be at least one item,
        // which both Primitive and Samples ensure.
        data.resize(view.byteOffset + (view.byteLength + 3) / 4 * 4);
        unsigned char* out = &data[view.byteOffset];
        for (const T& item : items) out = std::copy_n(BytesOf(item), sizeof(T), out);

        gltf::Accessor& accessor = m_File.accessors.emplace_back();
        accessor.bufferView = int(m_File.bufferViews.size()) - 1;
        accessor.componentType = component;
        accessor.type = type;
        accessor.count = items.size();
        return int(m_File.accessors.size()) - 1;
    }

    gltf::Model m_File;
    std::map<std::string, std::pair<int, const Node*>> m_Nodes;
    std::map<Finish, int> m_Materials;
};

}  // namespace

void WriteGlb(const Model& model, const std::filesystem::path& file) {
    // The document is finished before the file is opened, so a model that throws leaves an
    // existing file untouched.
    Document document(model);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing here brings out errors from buffered data, such as a full disk, which the stream's
    // destructor would swallow.
    if (!document.Write(stream) || !stream.flush()) throw std::runtime_error("Cannot write " + file.string());
}
