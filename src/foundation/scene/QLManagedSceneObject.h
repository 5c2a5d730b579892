#pragma once

#include <memory>

#include "platform/scene/Template.h"

/// A reusable scene object and whether it is handed out. The wrapper can outlive the object, whose handles then test
/// as none.
class QLManagedSceneObject {
public:
    Handle<::SceneObject> m_CachedSceneObject;
    /// The same object, since an object is its own transform.
    Handle<::SceneObject> m_CachedTransform;
    ::Template m_TemplateReference;
    bool m_ActiveInScene = false;

    explicit QLManagedSceneObject(::SceneObject* object) : m_CachedSceneObject(object), m_CachedTransform(object) {}

    /// These throw once the object is gone.
    ::SceneObject& SceneObject() const { return *m_CachedSceneObject; }
    ::SceneObject& transform() const { return *m_CachedTransform; }
    const std::string& name() const { return SceneObject().name; }
    void SetName(std::string name) const { SceneObject().name = std::move(name); }

    const ::Template& Template() const { return m_TemplateReference; }
    bool activeInScene() const { return m_ActiveInScene; }
};

/// How a pool and the holders of its entries share one.
using ManagedObject = std::shared_ptr<QLManagedSceneObject>;
