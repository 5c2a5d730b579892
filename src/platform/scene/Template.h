#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/scene/SceneObject.h"

/// A recipe for a scene object with its children and components; cheap to copy. The default one is none.
class Template {
public:
    /// Fills in a fresh root object.
    using Builder = std::function<void(SceneObject& root)>;
    /// Adds a component that a model asks for in its extras. The model's nodes all exist by then.
    using ComponentMaker = std::function<void(SceneObject& node, const Json& fields, SceneObject& root)>;

    Template() = default;
    Template(std::string name, Builder builder);

    /// The template registered under this path, or else the baked model "models/<path>.glb", which is read when it is
    /// first used. The same path gives the same template for the life of the process. None, with an error logged, when
    /// there is neither.
    static Template Load(const std::string& path);
    static bool Exists(const std::string& path);
    static void Register(const std::string& path, Template recipe);
    static void RegisterComponent(const std::string& type, ComponentMaker maker);
    /// Runs the maker registered for `fields["type"]`; logs a warning, once, for a type that has none.
    static void MakeComponent(SceneObject& node, const Json& fields, SceneObject& root);

    /// A new template that builds this one and then runs `extra` on the copy.
    Template With(Builder extra) const;
    /// Reads the model now, so that its first copy costs no disk access.
    void Preload() const;
    /// Lets go of the model that was read; copies that exist keep theirs, and the next one reads it again.
    void Release() const;

    /// Makes a copy; its creation steps run once it is complete and in place. Throws when the template is none.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    SceneObject& Instantiate(Vec3 position, Quat rotation = {}) const;

    explicit operator bool() const { return m_Recipe != nullptr; }
    /// The name of a copy's root: for a model, the last piece of its path.
    const std::string& Name() const;
    /// Never reused within a process; 0 for none.
    int Id() const;
    bool operator==(const Template&) const = default;

private:
    struct Recipe;

    SceneObject& Build(SceneObject* parent, const Builder& place) const;

    std::shared_ptr<Recipe> m_Recipe;
};
