/*
 * Loads models by path, keeps them in one cache and builds scene objects from them. Building runs
 * over the nodes twice: first it creates and furnishes the objects, then it adds the components
 * described in the extras. Copies share meshes and clips with the cached model.
 */
#include "platform/render/Model.h"

#include <map>

#include <fmt/format.h>

#include "platform/animation/ClipPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/render/GlbReader.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Template.h"
#include "platform/storage/Resources.h"

namespace {

/// Those that have been read.
std::map<std::string, Model>& Models() {
    // References to elements of a map survive later insertions, so a loaded model stays valid
    // while others are loaded.
    static std::map<std::string, Model> models;
    return models;
}

std::string FileOf(const std::string& path) {
    return fmt::format("models/{}.glb", path);
}

void AddCollider(SceneObject& object, const Json& fields) {
    const Vec3 centre = fields["center"].AsVec3(), size = fields["size"].AsVec3(Vec3(1));
    // Any shape other than a wedge, including none, becomes a box.
    if (fields["shape"].AsText() == "wedge") {
        object.Add<WedgeCollider>(centre, size);
    } else {
        object.Add<BoxCollider>(centre, size);
    }
}

void AddComponent(SceneObject& object, const Json& fields, SceneObject& root) {
    const std::string type = fields["type"].AsText();
    if (type == "AudioSource") {
        object.Add<AudioSource>().positional = true;
    } else if (type == "Effect") {
        object.Add<ParticleSystem>(fields["name"].AsText());
    } else {
        // Types not handled above are left to the template, which also gets the root.
        Template::MakeComponent(object, fields, root);
    }
}

void Furnish(SceneObject& object, const Model::Node& node) {
    object.SetLocalPosition(node.position);
    object.SetLocalRotation(node.rotation);
    object.SetLocalScale(node.scale);
    object.tag = node.extras["tag"].AsText();
    // Keeps the layer within 0 to 31, so 40 becomes 31.
    object.layer = std::clamp(node.extras["layer"].AsInt(), 0, 31);
    object.SetActive(node.extras["active"].AsBool(true));
    for (const Model::Part& part : node.parts) object.Add<MeshRenderer>(part.mesh, part.material);
    for (const Json& collider : node.extras["colliders"].Items()) AddCollider(object, collider);
}

}  // namespace

bool Model::Exists(const std::string& path) {
    return Resources::Exists(FileOf(path));
}

const Model& Model::Load(const std::string& path) {
    auto& models = Models();
    if (const auto known = models.find(path); known != models.end()) return known->second;
    try {
        const auto bytes = Resources::Read(FileOf(path));
        if (!bytes) throw std::runtime_error("It is missing");
        // A reader that throws leaves no entry behind, so the next call tries the file again.
        return models.emplace(path, ReadGlb(*bytes)).first->second;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("Cannot use \"{}\": {}", FileOf(path), error.what()));
    }
}

void Model::Release(const std::string& path) {
    Models().erase(path);
}

void Model::Build(SceneObject& root) const {
    std::vector<Handle<SceneObject>> objects;
    for (const Node& node : nodes) {
        // The list runs parallel to the nodes, so a parent's index finds its object. This needs
        // every parent to come before its children.
        objects.emplace_back(node.parent ? &SceneObject::Create(node.name, objects[*node.parent]) : &root);
        Furnish(*objects.back(), node);
    }
    if (clips) root.Add<ClipPlayer>(clips, objects);
    // Components wait until all objects exist with their meshes and colliders, and the clip player
    // is in place.
    for (size_t i = 0; i < nodes.size(); ++i) {
        for (const Json& fields : nodes[i].extras["components"].Items()) AddComponent(*objects[i], fields, root);
    }
}
