#pragma once

#include <vector>

#include "platform/physics/Collider.h"

/// On an obstacle's root: lets the runner through once it has been hit.
class SmashObstacle : public Component {
public:
    std::vector<Handle<BoxCollider>> boxColliders;
    /// The index of the collider that survives a hit; -1 for none.
    int Ignore = -1;
    bool beenHit = false;

    void OnStart(std::vector<Handle<BoxCollider>> boxArray) { boxColliders = std::move(boxArray); }
    void OnHit(bool smash);
    /// Makes the obstacle solid again for its next placement.
    void Restore();
};
