#pragma once

#include <string>

class SceneObject;

/// A baked glTF model: nodes, meshes, clips and extras (see docs/content.md). Game code makes copies through Template.
class Model {
public:
    static bool Exists(const std::string& path);
    /// Reads "models/<path>.glb" once and keeps it. Throws an error that names the file when it cannot be used.
    static const Model& Load(const std::string& path);

    /// Makes `root`, which keeps its name, the model's root node. A model with clips gets a ClipPlayer there.
    void Build(SceneObject& root) const;
};
