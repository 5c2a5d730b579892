#pragma once

#include "platform/scene/SceneObject.h"

/// On a character: the rules and the timer of the hoverboard shield, and the helmet worn with the magnet.
class HelmetController : public Component {
public:
    Handle<SceneObject> HelmetBone;
    /// Hidden under a helmet; not every character has it.
    Handle<SceneObject> HatHair;

    /// Puts both helmets on the character, hidden.
    virtual void Setup(SceneObject& helmet, SceneObject& magnetHelmet);

    /// Spends a board and starts the shield; false when the player has none or it is running already.
    bool ShowHelmet();
    /// True in the frame in which the shield runs out.
    bool UpdateHelmet(float dT);
    void HideHelmet();
    void ShowMagnetHelmet() { SetMagnetHelmet(true); }
    void HideMagnetHelmet() { SetMagnetHelmet(false); }

    bool IsActive() const { return isActive; }
    bool IsMagnetActive() const { return isMagnetActive; }

private:
    void SetMagnetHelmet(bool shown);

    Handle<SceneObject> Helmet, MagnetHelmet;
    bool isActive = false;
    bool isMagnetActive = false;
};

/// For a character who carries something that has to be put down for a run.
class HelmetControllerFootballer : public HelmetController {
public:
    Handle<SceneObject> OptionalItemToDisable;

    void Setup(SceneObject& helmet, SceneObject& magnetHelmet) override;
    void HideOptionalItem() const;
};
