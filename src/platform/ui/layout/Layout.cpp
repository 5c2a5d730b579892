/*
 * Turns the JSON of a screen or a piece into a tree of scene objects, and finds objects in that
 * tree by name. Loading a screen and adding a piece both end in Layout::Build, which walks the
 * nodes depth first: a node's own widgets are made, then its children, then whatever needs both is
 * connected. The walk keeps a trail of names, so that a failure deep in the tree is rethrown with
 * its file and its place.
 */
#include "platform/ui/layout/Layout.h"

#include <fmt/format.h>

#include "platform/scene/Scenes.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/layout/LayoutNode.h"
#include "platform/ui/layout/WidgetMakers.h"

namespace {

/// Builds a tree of nodes, and remembers how far it has got for the sake of an error message.
class Builder {
public:
    /// None for a node that is left out.
    SceneObject* Build(const Json& json, SceneObject* parent) {
        // Read from the raw JSON before the pieces and styles are folded in, so that a failure
        // while folding is already reported at this node.
        m_Trail.push_back(json["name"].AsText(json["piece"].AsText()));
        LayoutNode node(json);
        SceneObject* object = node.Take("if").AsBool(true) ? &Make(node, parent) : nullptr;
        // Not reached when something below throws. The names then stay on the trail, which is what
        // Layout::Build reads for its message.
        m_Trail.pop_back();
        return object;
    }

    // Nodes with neither a name nor a piece are skipped: "Shop", "" and "Buy" give "Shop/Buy".
    std::string Trail() const {
        std::string trail;
        for (const std::string& name : m_Trail) {
            if (!name.empty()) trail.append(trail.empty() ? "" : "/").append(name);
        }
        return trail;
    }

private:
    SceneObject& Make(LayoutNode& node, SceneObject* parent) {
        SceneObject& object = SceneObject::Create(node.Take("name").AsText(), parent);
        object.SetActive(node.Take("active").AsBool(true));
        MakeWidgets(node, object);
        // Has to follow MakeWidgets, which marks the keys as taken. A "repeat" on the root of a
        // build fails here, because it is expanded for children only.
        node.CheckAllTaken();
        for (const Json* child : node.Children()) {
            if (!child->Has("repeat")) {
                Build(*child, &object);
                continue;
            }
            // The copies live until the loop ends, as the nodes built from them point into their
            // JSON.
            for (const Json& copy : LayoutNode::Repeated(*child)) Build(copy, &object);
        }
        ConnectChildren(object);
        return object;
    }

    std::vector<std::string> m_Trail;
};

/// Breadth first among these objects and all below them.
SceneObject* FindShallowest(std::vector<SceneObject*> queue, std::string_view path) {
    const size_t slash = path.find('/');
    // Goes by index because the queue grows, and may move, while it is walked.
    for (size_t i = 0; i < queue.size(); ++i) {
        SceneObject* object = queue[i];
        if (object->name == path.substr(0, slash)) {
            if (slash == std::string_view::npos) return object;
            // A match that lacks the rest of the path does not end the search: for "Popup/Close",
            // a later Popup is tried when the first has no Close.
            if (SceneObject* found = FindShallowest(object->Children(), path.substr(slash + 1))) return found;
        }
        queue.insert(queue.end(), object->Children().begin(), object->Children().end());
    }
    return nullptr;
}

}  // namespace

Layout Layout::Load(const std::string& name, SceneObject* parent) {
    const std::string file = fmt::format("ui/{}.json", name);
    Layout layout = Build(Resources::ReadJson(file), parent, file);
    if (layout.Root().name.empty()) layout.Root().name = name;
    layout.Root().GetOrAdd<CanvasLayer>();
    return layout;
}

Layout Layout::Piece(const std::string& name, SceneObject& parent, const Json& keys) {
    Layout layout = Build(Json(keys).Set("piece", name), &parent, fmt::format("ui/pieces/{}.json", name));
    if (layout.Root().name.empty()) layout.Root().name = name;
    return layout;
}

Layout Layout::Build(const Json& node, SceneObject* parent, const std::string& source) {
    Layout layout;
    layout.m_Source = source;
    // Declared outside the try, so that its trail can still be read in the catch.
    Builder builder;
    try {
        Scenes::Assemble([&] { layout.m_Root = builder.Build(node, parent); });
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}, at \"{}\": {}", source, builder.Trail(), error.what()));
    }
    if (!parent) layout.Root().GetOrAdd<CanvasLayer>();
    return layout;
}

SceneObject* Layout::Find(std::string_view path) const {
    if (path.empty()) return &Root();
    // A screen's root is often named like something on it, which is what is meant then.
    SceneObject* below = FindShallowest(Root().Children(), path);
    // Only now may the root itself match, as the whole path or as its first part.
    return below ? below : FindShallowest({&Root()}, path);
}

SceneObject& Layout::Object(std::string_view path) const {
    SceneObject* found = Find(path);
    if (!found) Fail(path, "is missing");
    return *found;
}

Layout Layout::Within(std::string_view path) const {
    Layout inner = *this;
    // The source is kept, so errors still name the file that the objects came from.
    inner.m_Root = &Object(path);
    return inner;
}

std::string Layout::Numbered(std::string_view stem, size_t index) {
    return fmt::format("{}{}", stem, index);
}

void Layout::Fail(std::string_view path, std::string_view problem) const {
    throw std::runtime_error(fmt::format("{}: \"{}\" {}", m_Source, path, problem));
}
