#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "world/pickups/PortalType.h"

/// The scene's one portal to another world. It is hidden except while it stands on a cell.
class PortalClass : public Component {
public:
    PortalType type = PortalType::Island;

    /// Dresses the portal in its destination's look.
    void SetType(PortalType destination);
    void PlaceAt(Vec3 position);
    void Park();

private:
    void CreationStep() override { Park(); }
};
