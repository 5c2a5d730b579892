/*
 * Loads every baked model with tinygltf and checks its meshes and animations. The test walks the
 * models folder and passes each primitive and each animation to its own check, and both get their
 * data through Read. Read throws on data that is out of bounds, which fails the test at once,
 * while most other checks only record a failure and go on.
 */
#include <cstring>

#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include "platform/storage/Resources.h"

// The game's loader is forgiving; these are the rules of glTF 2.0 that another tool would hold the baked files to.

namespace {

// Copies an accessor's items, which must lie packed from the start of their view. T sets the
// number of bytes: 10 items of vec3 need 120. The at() calls throw on an index that is out of
// range, among them the -1 that tinygltf uses for "none".
template <class T>
std::vector<T> Read(const tinygltf::Model& file, int index) {
    const tinygltf::Accessor& accessor = file.accessors.at(index);
    const tinygltf::BufferView& view = file.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& data = file.buffers.at(view.buffer).data;
    std::vector<T> items(accessor.count);
    const size_t length = items.size() * sizeof(T);
    if (length == 0 || length > view.byteLength || view.byteOffset + view.byteLength > data.size() ||
        view.byteOffset % 4 != 0) {
        throw std::runtime_error("An accessor is empty, misaligned or outside its buffer");
    }
    std::memcpy(static_cast<void*>(items.data()), &data[view.byteOffset], length);
    return items;
}

template <class Vectors>
bool AreUnitLength(const Vectors& vectors) {
    // Serves normals and rotations alike. A length of 0.9995 passes, one of 0.998 does not.
    return std::ranges::all_of(vectors, [](const auto& vector) { return std::abs(glm::length(vector) - 1) < 1e-3f; });
}

void CheckPrimitive(const tinygltf::Model& file, const tinygltf::Primitive& primitive) {
    const auto positions = Read<glm::vec3>(file, primitive.attributes.at("POSITION"));
    const auto normals = Read<glm::vec3>(file, primitive.attributes.at("NORMAL"));
    EXPECT_EQ(normals.size(), positions.size());
    EXPECT_EQ(Read<glm::u8vec4>(file, primitive.attributes.at("COLOR_0")).size(), positions.size());
    EXPECT_TRUE(AreUnitLength(normals));

    // Read never returns an empty list, so there is a first position. Doubles are used because
    // tinygltf keeps the declared limits as doubles, and widening a float is exact, so the limits
    // can be compared for equality.
    glm::dvec3 low = positions[0], high = low;
    for (glm::dvec3 position : positions) low = glm::min(low, position), high = glm::max(high, position);
    const tinygltf::Accessor& declared = file.accessors[primitive.attributes.at("POSITION")];
    EXPECT_EQ(declared.minValues, (std::vector{low.x, low.y, low.z}));
    EXPECT_EQ(declared.maxValues, (std::vector{high.x, high.y, high.z}));

    // Read goes by the size of T alone, so the declared type has to be settled before the indices
    // are read as 16-bit numbers.
    ASSERT_EQ(file.accessors.at(primitive.indices).componentType, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
    const auto indices = Read<std::uint16_t>(file, primitive.indices);
    EXPECT_EQ(indices.size() % 3, 0u);
    // With 24 vertices the highest index allowed is 23.
    EXPECT_LT(std::ranges::max(indices), positions.size());
}

void CheckAnimation(const tinygltf::Model& file, const tinygltf::Animation& animation) {
    std::set<std::pair<int, std::string>> targets;
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        // emplace reports false for a pair already in the set, that is, when two channels drive
        // the same property of the same node.
        EXPECT_TRUE(targets.emplace(channel.target_node, channel.target_path).second);
        const tinygltf::AnimationSampler& sampler = animation.samplers.at(channel.sampler);
        const auto times = Read<float>(file, sampler.input);
        // Looks for a key that is not later than the one before it. Times 0, 0.5, 0.5 fail, as
        // equal neighbours count too. The last time is therefore the largest, which the next check
        // relies on.
        EXPECT_EQ(std::ranges::adjacent_find(times, std::greater_equal()), times.end());
        EXPECT_EQ(file.accessors[sampler.input].maxValues, std::vector<double>{times.back()});
        EXPECT_EQ(file.accessors.at(sampler.output).count, times.size());
        // Only rotations are read as four floats. Reading a translation that way would run past
        // its data and throw.
        EXPECT_TRUE(channel.target_path != "rotation" || AreUnitLength(Read<glm::vec4>(file, sampler.output)));
    }
}

TEST(GltfTest, EveryBakedModelIsValid) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Resources::BakedPath("models"))) {
        if (!entry.is_regular_file()) continue;
        SCOPED_TRACE(entry.path());
        ++files;
        tinygltf::Model file;
        std::string error, warning;
        ASSERT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromFile(&file, &error, &warning, entry.path().string())) << error;
        // Warnings fail the test as well as errors.
        EXPECT_EQ(error + warning, "");
        EXPECT_EQ(file.asset.version, "2.0");
        EXPECT_EQ(file.scenes.at(file.defaultScene).nodes.size(), 1u);
        for (const tinygltf::Mesh& mesh : file.meshes) {
            for (const tinygltf::Primitive& primitive : mesh.primitives) CheckPrimitive(file, primitive);
        }
        for (const tinygltf::Animation& animation : file.animations) CheckAnimation(file, animation);
    }
    // Without this, an empty folder would pass.
    EXPECT_GT(files, 0);
}

}  // namespace
