/*
 * Builds and searches the node tree and adds clips to a model. Children and clips live in lists,
 * so returned references survive later additions.
 */
#include "kit/Model.h"

#include <stdexcept>

namespace {

// Depth first, parent before children, so the first match wins among duplicate names.
Node* Search(Node& node, std::string_view name) {
    if (node.name == name) return &node;
    for (Node& child : node.children) {
        if (Node* found = Search(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Node& Node::Add(std::string childName, Mesh childMesh, Vec3 childPosition) {
    return children.emplace_back(Node{std::move(childName), std::move(childMesh), childPosition});
}

Node& Node::Find(std::string_view wanted) {
    Node* found = Search(*this, wanted);
    if (!found) throw std::runtime_error("There is no node named \"" + std::string(wanted) + "\"");
    return *found;
}

Mesh Node::Flattened() const {
    Mesh all = mesh;
    for (const Node& child : children) all += child.Flattened();
    // Children are already in this node's space, so its transform applies to them too. Scale,
    // turn, move is the required order: a child at x = 1 under scale 2 and position 3 ends at 5.
    return all.Scale(scale.x, scale.y, scale.z).Turn(euler).At(position);
}

Clip& Model::Animate(std::string name, float seconds, Wrap wrap) {
    return clips.emplace_back(Clip{std::move(name), seconds, wrap});
}

Clip& Model::Autoplay(float seconds) {
    Clip& clip = Animate("Ambient", seconds);
    clip.autoplay = true;
    return clip;
}
