#pragma once

#include "platform/scene/Component.h"

/// A component whose kind `T` keeps a list of those that are live, in the order they became so. An override of
/// OnEnabled or OnDisabled must call the one here.
template <class T>
class LiveComponent : public Component {
public:
    ~LiveComponent() override { Unlink(); }

    static T* FirstLive() { return static_cast<T*>(m_First); }
    /// `visit` must not show, hide or add a component of this kind.
    template <class Visitor>
    static void ForEachLive(Visitor&& visit) {
        for (LiveComponent* each = m_First; each; each = each->m_Next) visit(static_cast<T&>(*each));
    }

protected:
    void OnEnabled() override {
        m_Previous = std::exchange(m_Last, this);
        (m_Previous ? m_Previous->m_Next : m_First) = this;
    }
    void OnDisabled() override { Unlink(); }

private:
    void Unlink() {
        if (!m_Previous && m_First != this) return;
        (m_Previous ? m_Previous->m_Next : m_First) = m_Next;
        (m_Next ? m_Next->m_Previous : m_Last) = m_Previous;
        m_Previous = m_Next = nullptr;
    }

    static inline LiveComponent* m_First = nullptr;
    static inline LiveComponent* m_Last = nullptr;
    LiveComponent* m_Previous = nullptr;
    LiveComponent* m_Next = nullptr;
};
