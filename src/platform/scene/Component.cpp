/*
 * Keeps a component's live state in step with its own switch and its object's, and calls the
 * enable and disable hooks only when that state changes after creation.
 */
#include "platform/scene/Component.h"

#include "platform/core/Guard.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    RefreshLive();
}

void Component::DestroyComponent() {
    Scenes::DestroyLater(*this);
}

void Component::RunCreationStep() {
    Guard([this] { CreationStep(); });
    m_Created = true;
    RefreshLive();
}

void Component::RefreshLive() {
    if (!m_Object) return;
    m_Live = m_Enabled && m_Object->IsActiveInHierarchy();
    if (!m_Created || m_Live == m_ToldEnabled) return;
    // Stored before the callback, so that a callback which switches the component again is
    // compared with the new state.
    m_ToldEnabled = m_Live;
    if (m_Live && !m_StartQueued) Scenes::StartLater(*this);
    Guard([this] { m_Live ? OnEnabled() : OnDisabled(); });
}

void Component::Finish() {
    SetEnabled(false);
    if (std::exchange(m_Created, false)) Guard([this] { OnDestroyed(); });
}
