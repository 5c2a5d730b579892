#pragma once

#include <vector>

#include "platform/scene/SceneObject.h"

/// Walks a scene object's children, and finds a component on each.
namespace TransformExtension {

/// The direct children, the last one first.
inline std::vector<SceneObject*> AllChildren(const SceneObject& parent, bool activeOnly = false) {
    std::vector<SceneObject*> children(parent.Children().rbegin(), parent.Children().rend());
    if (activeOnly) std::erase_if(children, [](const SceneObject* child) { return !child->IsActiveSelf(); });
    return children;
}

/// The component of each of those that has one.
template <class T>
std::vector<T*> AllChildrenOfType(const SceneObject& parent, bool activeOnly = false) {
    std::vector<T*> components;
    for (const SceneObject* child : AllChildren(parent, activeOnly)) {
        if (T* component = child->Get<T>()) components.push_back(component);
    }
    return components;
}

}  // namespace TransformExtension
