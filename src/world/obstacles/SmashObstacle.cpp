/*
 * A hit switches off the obstacle's boxes except the one at Ignore, and Restore switches every box
 * that still exists on again.
 */
#include "world/obstacles/SmashObstacle.h"

void SmashObstacle::OnHit(bool /*smash*/) {
    beenHit = true;
    for (int index = 0; index < std::ssize(boxColliders); ++index) {
        if (index != Ignore && boxColliders[index]) boxColliders[index]->SetEnabled(false);
    }
}

void SmashObstacle::Restore() {
    beenHit = false;
    for (BoxCollider* box : boxColliders) {
        if (box) box->SetEnabled(true);
    }
}
