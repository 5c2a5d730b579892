#pragma once

#include <optional>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

/// A part of a cell's model that can be knocked flying, and is put back when the model is next used.
class VKBreakableObject : public Component {
public:
    /// False while it flies.
    bool IsActive = true;

    Vec3 Position() const;
    /// The first call takes the present pose as the one to return to.
    void ResetPosition();
    void BreakWithVelocity(Vec3 velocity, Vec3 rotVelocity = Vec3(0));

private:
    Routine Fly(Vec3 velocity, Vec3 rotVelocity);

    std::optional<Vec3> m_InitialPosition;
    Quat m_InitialRotation;
};
