#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

/// A sphere around its object within which the runner cannot jump.
class NoJumpZone : public Component {
public:
    float Radius = 1;

    static bool IsInNoJumpZone(Vec3 position);

private:
    static inline std::vector<Handle<NoJumpZone>> JumpZones;

    void StartStep() override;
};
