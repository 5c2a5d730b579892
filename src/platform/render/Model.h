#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/Clip.h"
#include "platform/core/Json.h"
#include "platform/render/MeshRenderer.h"

class SceneObject;

/// A baked glTF model: nodes, meshes, clips and extras (see docs/content.md). Game code makes copies through Template.
class Model {
public:
    struct Part {
        std::shared_ptr<const Mesh> mesh;
        Material material;
    };

    struct Node {
        std::string name;
        /// None for the root.
        std::optional<size_t> parent;
        Vec3 position{0};
        Quat rotation;
        Vec3 scale{1};
        std::vector<Part> parts;
        Json extras;
    };

    /// The root first, and every node before its children.
    std::vector<Node> nodes;
    std::shared_ptr<const ClipSet> clips;

    static bool Exists(const std::string& path);
    /// Reads "models/<path>.glb" once and keeps it. Throws an error that names the file when it cannot be used.
    static const Model& Load(const std::string& path);
    /// Lets go of a model that has been read, so that its memory goes with the last copy made from it. The next Load
    /// reads the file again. References from Load must not be used after this.
    static void Release(const std::string& path);

    /// Makes `root`, which keeps its name, the model's root node. A model with clips gets a ClipPlayer there.
    void Build(SceneObject& root) const;
};
