#pragma once

#include "platform/scene/Component.h"

/// Bends the horizon: by a fixed amount, or swinging slowly from side to side and now and then over a hill.
class ShaderChange : public Component {
public:
    bool Dynamic = false;
    /// Whether this swing also dips, and whether the last one did.
    bool usingY = false;
    bool lastYuseState = false;

    void StartMoving();

private:
    void StartStep() override;
    Routine Swing();
    void Bend(float sideways, float down);

    float m_Sideways = 0;
    float m_Down = 0;
};
