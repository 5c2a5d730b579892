#pragma once

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

/// A debugging aid that logs each contact it is told of.
class TriggerCollisions : public Component {
public:
    void OnContact(const Collider& /*other*/) const { Log::Info("HIT SOMETHING"); }
};
