#pragma once

#include "foundation/scene/QLManagedSceneObject.h"
#include "world/track/enCellDir.h"

/// A passer-by who walks against the run, and is flung ahead and shrinks away when the runner hits them.
class Chav : public Component {
public:
    /// In units a second.
    static constexpr float Speed = 1;
    static constexpr float SmashSpeed = 7;
    static constexpr float InitialSmashYSpeed = 2;
    static constexpr float SmashYGravity = 2;

    bool ChavActive = false;
    enCellDir Direction = enCellDir::North;
    /// Which of the manager's templates it was made from.
    int index = 0;
    Template shadowTemplate;

    /// Puts the walker in a random lane, at one of five places, 0 to 4, along the cell at `position`.
    void OnStart(Vec3 position, enCellDir dir, int slot);
    Vec3 Position() const { return Object().Position(); }
    void SetPosition(Vec3 position) const { Object().SetPosition(position); }
    void SetObjectActive() const { Object().SetActive(true); }
    void SetObjectInactive() const { Object().SetActive(false); }

    void KillChav();
    void UpdateWalkingPosition(float dt) const;
    void UpdateSmashedPosition(float dt);
    void UpdateSmashedSize(float dt);
    /// Ends the walker once it has shrunk to a tenth.
    void SetInactiveAfterSmash();
    void SetShadowAtChavPosition() const;
    void SetShadowOffscreen();

private:
    void OnEnabled() override { SetSolid(true); }
    void SetSolid(bool solid) const;
    Routine ResetValues();

    ManagedObject m_ShadowObject;
    float RandomSmashDirection = 0;
    float SmashYSpeed = 0;
    float m_SmashTime = 0;
    float m_SmashScale = 1;
};
