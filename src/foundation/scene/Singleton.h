#pragma once

#include "foundation/debug/EditorDebug.h"
#include "foundation/debug/TypeName.h"
#include "platform/scene/Scenes.h"

/// Base of a manager of which there is one: `class Manager : public Singleton<Manager>`. Give it a scene object of its
/// own, since it renames that object and a duplicate destroys it. Set up in Constructor, not in the creation step.
template <class T>
class Singleton : public Component {
public:
    /// Finds the manager in the scene, active or not, or else makes it. None once the application is quitting.
    static T* Instance() {
        if (m_Instance || m_Quitting) return m_Instance;
        for (T* found : Scenes::FindAll<T>()) {
            if (m_Instance) found->Discard();
            if (!found->m_Discarded) m_Instance = found;
        }
        if (!m_Instance) m_Instance = &SceneObject::Create("").Add<T>();
        return m_Instance;
    }
    static bool InstanceExists() { return m_Instance != nullptr; }
    static bool Quitting() { return m_Quitting; }

protected:
    /// The manager's one-time set-up.
    virtual void Constructor() {}
    virtual void HandleApplicationQuit() { m_Quitting = true; }

private:
    void CreationStep() final {
        if (m_Instance && m_Instance.Get() != this) return Discard();
        m_Instance = static_cast<T*>(this);
        Object().name = PlainTypeName(typeid(T));
        EditorDebug::Log("Created Singleton: {0}", Object().name);
        Constructor();
    }
    void OnQuit() final { HandleApplicationQuit(); }
    void Discard() {
        m_Discarded = true;
        SetEnabled(false);  // It must not start in the rest of this frame.
        Object().Destroy();
    }

    static inline Handle<T> m_Instance;
    static inline bool m_Quitting = false;
    bool m_Discarded = false;
};
