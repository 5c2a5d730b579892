#pragma once

#include "platform/scene/SceneObject.h"

/// On a jetpack: its two flames.
class JetpackParticles : public Component {
public:
    Handle<SceneObject> LeftFlame, RightFlame;
};

/// On a character: the jetpack that is worn while the double jump lasts.
class JetpackController : public Component {
public:
    Handle<SceneObject> JetpackBone;
    /// Hidden under the jetpack; not every character has one.
    Handle<SceneObject> Cape;

    /// Puts a jetpack on the character, hidden.
    void Setup();
    void ShowJetpack() { SetShown(true); }
    void HideJetpack() { SetShown(false); }
    /// Fires the flames, which die down by themselves.
    void Jump() const;
    void Cleanup() { Jetpack = nullptr; }
    bool IsActive() const { return isActive; }

private:
    void SetShown(bool shown);

    Handle<SceneObject> Jetpack;
    Handle<JetpackParticles> m_Flames;
    bool isActive = false;
};
