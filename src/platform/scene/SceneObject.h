#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

/// A node of the scene: a name, a transform, children and components. The scene owns it; refer to it by Handle.
class SceneObject : public Tracked {
    struct Key {};

public:
    std::string name;
    std::string tag;
    /// 0 to 31; rays choose layers by mask.
    int layer = 0;

    /// A new, active object at its parent's origin, or at the scene's.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    SceneObject(Key, std::string objectName) : name(std::move(objectName)) {}
    ~SceneObject();

    /// Takes effect at the frame's end, takes the children too, and is harmless twice.
    void Destroy();
    /// Lets this object's root outlive scene loads.
    void KeepAcrossScenes();

    bool IsActiveSelf() const { return m_ActiveSelf; }
    bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    SceneObject* Parent() const { return m_Parent; }
    /// Becomes the last child and keeps its world pose; none makes it a root.
    void SetParent(SceneObject* parent);
    /// Becomes the last child and keeps its local pose.
    void SetParentKeepingLocalPose(SceneObject* parent);
    /// In order. Copy the list before a loop that adds or re-parents.
    const std::vector<SceneObject*>& Children() const { return m_Children; }
    /// Throws when there is no such child.
    SceneObject& Child(size_t index) const { return *m_Children.at(index); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// The first descendant of this name, depth first, active or not. "A/B" finds a B below an A.
    SceneObject* Find(std::string_view path) const;
    /// As Find, but throws an error that names both objects.
    SceneObject& Require(std::string_view path) const;
    /// Whether `ancestor` is this object or above it.
    bool IsWithin(const SceneObject& ancestor) const;

    Vec3 LocalPosition() const { return m_LocalPosition; }
    Quat LocalRotation() const { return m_LocalRotation; }
    Vec3 LocalScale() const { return m_LocalScale; }
    Vec3 LocalEulerAngles() const { return ToEuler(m_LocalRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }

    Vec3 Position() const { return m_Parent ? Vec3(WorldMatrix()[3]) : m_LocalPosition; }
    Quat Rotation() const { return m_Parent ? m_Parent->Rotation() * m_LocalRotation : m_LocalRotation; }
    Vec3 WorldScale() const { return m_Parent ? m_Parent->WorldScale() * m_LocalScale : m_LocalScale; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    /// By a world offset.
    void Move(Vec3 offset) { SetPosition(Position() + offset); }
    /// By Euler angles about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(m_LocalRotation * Euler(degrees))); }
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    const Mat4& WorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Changes whenever the world pose may have, for those who keep something derived from it.
    std::uint32_t PoseVersion() const;

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        Attach(std::move(owned));
        return component;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    /// The searches below find components whether or not they are live.
    template <class T>
    T* Get() const {
        for (const auto& component : m_Components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// On this object or above it.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !m_Parent ? found : m_Parent->GetInParents<T>();
    }
    /// On this object or below it, depth first.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < m_Children.size(); ++i) found = m_Children[i]->GetInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        Collect(all);
        return all;
    }

private:
    friend class Scenes;

    template <class T>
    void Collect(std::vector<T*>& all) const {
        for (const auto& component : m_Components) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
        for (const SceneObject* child : m_Children) child->Collect(all);
    }

    void Attach(std::unique_ptr<Component> component);
    std::vector<SceneObject*>& Siblings() const;
    void MarkMoved();
    void RefreshActive();

    SceneObject* m_Parent = nullptr;
    std::vector<SceneObject*> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;

    Vec3 m_LocalPosition{0};
    Quat m_LocalRotation;
    Vec3 m_LocalScale{1};
    mutable Mat4 m_WorldMatrix;
    mutable std::uint32_t m_PoseVersion = 0;
    mutable bool m_Moved = true;

    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_KeptAcrossScenes = false;
};
