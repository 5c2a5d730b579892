/*
 * Turns a recipe, either a builder function or a baked model, into scene objects. Copies of a
 * Template share one Recipe through a pointer, which also decides whether two are equal. Load and
 * Register share one table by path, and each copy is made in Build, inside an assembly.
 */
#include "platform/scene/Template.h"

#include <map>
#include <set>

#include "platform/core/Log.h"
#include "platform/render/Model.h"
#include "platform/scene/Scenes.h"

struct Template::Recipe {
    int id;
    std::string name;
    Builder build;
    /// The model that the builder starts from, if any.
    std::string modelPath;
};

namespace {

std::map<std::string, Template> templatesByPath;
std::map<std::string, Template::ComponentMaker> componentMakers;

}  // namespace

Template::Template(std::string name, Builder builder) {
    // Counted up before use, so the first id is 1 and 0 stays free for none.
    static int lastId = 0;
    m_Recipe = std::make_shared<Recipe>(Recipe{++lastId, std::move(name), std::move(builder)});
}

Template Template::Load(const std::string& path) {
    // Looked up first, so a registered template wins over a model of the same path. A missing path
    // is not remembered and may be registered later.
    if (const auto known = templatesByPath.find(path); known != templatesByPath.end()) return known->second;
    if (!Model::Exists(path)) {
        Log::Error("Template: \"{}\" is missing", path);
        return {};
    }
    // The name of "props/crate" is "crate"; without a slash, rfind gives npos, which plus 1 wraps
    // to 0 and keeps the whole path.
    Template model(path.substr(path.rfind('/') + 1), [path](SceneObject& root) { Model::Load(path).Build(root); });
    model.m_Recipe->modelPath = path;
    return templatesByPath[path] = model;
}

bool Template::Exists(const std::string& path) {
    return templatesByPath.contains(path) || Model::Exists(path);
}

void Template::Register(const std::string& path, Template recipe) {
    templatesByPath[path] = std::move(recipe);
}

void Template::RegisterComponent(const std::string& type, ComponentMaker maker) {
    componentMakers[type] = std::move(maker);
}

void Template::MakeComponent(SceneObject& node, const Json& fields, SceneObject& root) {
    static std::set<std::string> reported;
    const std::string type = fields["type"].AsText();
    if (const auto maker = componentMakers.find(type); maker != componentMakers.end()) {
        maker->second(node, fields, root);
    } else if (reported.insert(type).second) {
        Log::Warning("Template: \"{}\" asks for the unknown component \"{}\"", root.name, type);
    }
}

Template Template::With(Builder extra) const {
    if (!m_Recipe) return {};
    // Holding the base recipe keeps it alive even if its template goes. The result has an id of
    // its own and is not equal to the base.
    Template extended(Name(), [base = m_Recipe, extra = std::move(extra)](SceneObject& root) {
        base->build(root);
        extra(root);
    });
    extended.m_Recipe->modelPath = m_Recipe->modelPath;
    return extended;
}

void Template::Preload() const {
    if (m_Recipe && !m_Recipe->modelPath.empty()) Model::Load(m_Recipe->modelPath);
}

// The model is shared by path, so releasing a template made by With also releases its base's
// model.
void Template::Release() const {
    if (m_Recipe && !m_Recipe->modelPath.empty()) Model::Release(m_Recipe->modelPath);
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    return Build(parent, [](SceneObject&) {});
}

SceneObject& Template::Instantiate(Vec3 position, Quat rotation) const {
    return Build(nullptr, [=](SceneObject& root) {
        root.SetLocalPosition(position);
        root.SetLocalRotation(rotation);
    });
}

SceneObject& Template::Build(SceneObject* parent, const Builder& place) const {
    if (!m_Recipe) throw std::logic_error("Made a copy of a template that is missing");
    SceneObject& root = SceneObject::Create(m_Recipe->name, parent);
    Scenes::Assemble([&] {
        m_Recipe->build(root);
        // Placing comes last, so it overrides a pose set by the builder, and still before the
        // creation steps, which then see the final pose. Inside an outer assembly, those steps
        // wait until that one ends, after this returns.
        place(root);
    });
    return root;
}

const std::string& Template::Name() const {
    static const std::string none;
    return m_Recipe ? m_Recipe->name : none;
}

int Template::Id() const {
    return m_Recipe ? m_Recipe->id : 0;
}
