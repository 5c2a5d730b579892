#pragma once

#include <list>
#include <map>
#include <string>
#include <variant>

#include "kit/Clip.h"
#include "kit/Mesh.h"

struct Collider {
    /// A wedge's top rises from its floor at -z to its full height at +z.
    enum class Shape { Box, Wedge };

    Vec3 centre;
    Vec3 size;
    Shape shape = Shape::Box;
};

/// A component that the game adds to a node: its class and the values of its fields.
struct Behaviour {
    using Value = std::variant<bool, int, float, std::string, Vec3, std::vector<std::string>>;

    std::string type;
    std::map<std::string, Value> fields;
};

/// One object of a model's hierarchy.
struct Node {
    /// Adds a child. The reference stays valid as more are added.
    Node& Add(std::string childName, Mesh childMesh = {}, Vec3 childPosition = Vec3(0));
    /// This node or a descendant; throws if there is none of that name.
    Node& Find(std::string_view wanted);
    /// Every mesh from here down at rest, in the parent's space.
    Mesh Flattened() const;

    std::string name;
    Mesh mesh;
    Vec3 position{0}, euler{0}, scale{1};
    std::string tag;
    int layer = 0;
    bool active = true;
    std::vector<Collider> colliders;
    std::vector<Behaviour> components;
    std::list<Node> children;
};

/// What one baked file holds. A root without a name takes the file's.
struct Model {
    Model() = default;
    explicit Model(Mesh mesh) { root.mesh = std::move(mesh); }

    /// Adds a clip. The reference stays valid as more are added.
    Clip& Animate(std::string name, float seconds, Wrap wrap = Wrap::Loop);
    /// Adds a looping clip that plays whenever the model shows.
    Clip& Autoplay(float seconds);

    Node root;
    std::list<Clip> clips;
};
