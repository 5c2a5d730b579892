/*
 * Loads small glTF binaries built in memory and checks the objects, meshes, colliders and clips
 * made from them. Document is the JSON part and Glb wraps it with nine floats into a file, which
 * the fixture writes to the data folder that "models" is redirected to. The tests then load it by
 * name, through Template for copies in the scene or through Model for the error alone.
 */
#include <fstream>

#include "platform/animation/ClipPlayer.h"
#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "platform/render/Model.h"
#include "platform/scene/Template.h"
#include "platform/storage/Resources.h"
#include "support/EngineTest.h"

namespace {

/// A triangle that faces +z, on an arm that a clip slides along glTF's +x.
constexpr std::string_view Document = R"({
  "asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
  "nodes": [
    {"name": "Root", "children": [1, 2], "extras": {"components": [{"type": "Pointer", "at": "Arm"}]}},
    {"name": "Arm", "mesh": 0, "translation": [2, 0, 0], "rotation": [0, 0.70710678, 0, 0.70710678], "extras": {"active": false}},
    {"name": "Slope", "extras": {"tag": "Ramp", "layer": 17,
                                 "colliders": [{"shape": "wedge", "center": [5, 1, 0], "size": [1, 2, 8]}]}}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}],
  "materials": [{"alphaMode": "BLEND", "extensions": {"KHR_materials_unlit": {}}, "extras": {"additive": true}}],
  "animations": [{"name": "Slide", "extras": {"wrap": "hold", "autoplay": true}, "samplers": [{"input": 1, "output": 2}],
                  "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
                {"bufferView": 0, "componentType": 5126, "type": "SCALAR", "count": 2, "byteOffset": 8},
                {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 2}],
  "bufferViews": [{"buffer": 0, "byteLength": 36}], "buffers": [{"byteLength": 36}]})";

std::string Glb(std::string document) {
    // The accessors overlap in these floats: all nine are the triangle's corners, the third and
    // fourth are the clip's times 0 and 1, and the first six are its positions, from x = 0 to x =
    // 1.
    constexpr std::array<float, 9> Numbers{0, 0, 0, 1, 0, 0, 0, 1, 0};
    // glTF wants chunks in multiples of four bytes and JSON padded with spaces: 10 characters
    // become 12.
    document.resize((document.size() + 3) / 4 * 4, ' ');
    const auto bytes = [](const auto& value) {
        return std::string(reinterpret_cast<const char*>(&value), sizeof(value));
    };
    // An int, so that `bytes` writes four bytes for it.
    const auto length = static_cast<int>(document.size());
    // Besides the JSON there are 64 bytes: 12 of file header, two chunk headers of 8, and 36 of
    // floats. The zero completes the four-letter chunk type that starts with BIN.
    return fmt::format("glTF{}{}{}JSON{}{}BIN{}{}", bytes(2), bytes(length + 64), bytes(length), document, bytes(36),
                       '\0', bytes(Numbers));
}

class ModelTest : public EngineTest {
protected:
    ModelTest() { Resources::Redirect("models", DataFolder()); }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(DataFolder() / fmt::format("{}.glb", name), std::ios::binary) << bytes;
    }
};

TEST_F(ModelTest, ACopyHasItsNodesExtrasAndClipsInGameSpace) {
    Write("Sample", Glb(std::string(Document)));
    SceneObject* pointedAt = nullptr;
    Template::RegisterComponent("Pointer", [&](SceneObject&, const Json& fields, SceneObject& root) {
        // The name is looked up from the copy's root, so the pointer leads into the copy itself.
        pointedAt = root.Find(fields["at"].AsText());
    });
    SceneObject& arm = Template::Load("Sample").Instantiate().Require("Arm");
    EXPECT_EQ(pointedAt, &arm);
    EXPECT_FALSE(arm.IsActiveSelf());
    // Game space mirrors x, which turns 2 into -2. The quarter turn about y would face +x in glTF
    // and so faces -x here.
    EXPECT_EQ(arm.Position(), Vec3(-2, 0, 0));
    EXPECT_NEAR(arm.Forward().x, -1, 0.001f);

    const MeshRenderer& renderer = *arm.Get<MeshRenderer>();
    EXPECT_EQ(renderer.material.blend, Material::Blend::Additive);
    EXPECT_FALSE(renderer.material.lit);
    const auto corner = [&](int i) { return renderer.mesh->Vertices()[renderer.mesh->Indices()[i]].position; };
    // Mirroring alone would turn the triangle over; it still faces +z only because the order of
    // its corners is reversed as well.
    EXPECT_EQ(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), Axis::Forward);
    EXPECT_EQ(renderer.mesh->LocalBounds().min.x, -1);

    // The collider's centre stays at x = 5: what the extras say is not mirrored. The mask admits
    // only layer 17, and the middle of a wedge 2 high is at 1.
    const auto hit = Physics::Raycast({5, 9, 0}, Axis::Down, 20, 1 << 17);
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->point.y, 1);
    EXPECT_EQ(hit->collider->Object().tag, "Ramp");

    // Twice the length of the clip, whose wrap holds its last position, 1 in glTF and -1 here, and
    // which still counts as playing.
    RunSeconds(2);
    EXPECT_EQ(arm.Position(), Vec3(-1, 0, 0));
    EXPECT_TRUE(arm.Parent()->Get<ClipPlayer>()->IsPlaying("Slide"));
}

TEST_F(ModelTest, AReleasedModelIsReadAgainWhileCopiesKeepTheirMeshes) {
    Write("Sample", Glb(std::string(Document)));
    const Template sample = Template::Load("Sample");
    const SceneObject& copy = sample.Instantiate().Require("Arm");
    sample.Release();
    // The file is emptied only after the release, so the error below shows that the model is read
    // from disk again and not from memory.
    Write("Sample", "");

    EXPECT_EQ(copy.Get<MeshRenderer>()->mesh->Indices().size(), 3);
    EXPECT_THROW(Model::Load("Sample"), std::runtime_error);
}

TEST_F(ModelTest, ADamagedFileGivesAnErrorThatNamesIt) {
    // Replaces the first place where `from` occurs. If it is not in the document, replace throws,
    // so a case cannot pass with the text unchanged.
    const auto with = [](std::string_view from, std::string_view to) {
        return Glb(std::string(Document).replace(Document.find(from), from.size(), to));
    };
    // Thirty corners of 12 bytes need 360, while the buffer has 36; the root becomes its own
    // child; and node 7 does not exist among three. The cut file ends inside its JSON.
    const std::map<std::string, std::string> files{{"Empty", ""},
                                                   {"Cut", Glb(std::string(Document)).substr(0, 300)},
                                                   {"Overrun", with("\"count\": 3", "\"count\": 30")},
                                                   {"Cycle", with("[1, 2]", "[1, 0]")},
                                                   {"Stray", with("\"node\": 1", "\"node\": 7")}};
    for (const auto& [name, bytes] : files) {
        Write(name, bytes);
        try {
            Model::Load(name);
            // Reached only when the load did not throw.
            ADD_FAILURE() << name << " was accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string_view(error.what()).find(name), std::string_view::npos);
        }
    }
}

}  // namespace
