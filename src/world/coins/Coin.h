#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "world/coins/CoinDestroyReason.h"

/// A pooled coin; GameCoinManager hands it out, moves it and takes it back.
class Coin : public Component {
public:
    /// In degrees per second.
    static constexpr float SpinSpeed = 180;

    /// Where the coin counts as being. Its object follows at the next coin step.
    Vec3 Position;
    /// Where it was placed; for a carried coin, its offset from the carrier.
    Vec3 startPos;
    Handle<SceneObject> parentObject;
    /// A magnetised coin has left its carrier.
    bool Magnetised = false;
    bool IsActive = false;
    int MonetaryValue = 1;
    /// The coin's phase of the shared spin, in degrees.
    float rotationOffset = 0;

    void Activate(Vec3 pos, SceneObject* parent, float rotOff);
    void Deactivate(CoinDestroyReason reason = CoinDestroyReason::DEFAULT);
    void Reset() { Deactivate(); }
    void UpdateCoin(Quat spin);
    void UpdatePosition(Vec3 pos) { Position = pos; }
    /// Shifts the coin and its object at once.
    void MoveBy(Vec3 offset);

    /// Spin a coin that the pool does not step.
    void CalculateStep();
    void IterativeUpdate(float dT);

private:
    static constexpr float rotationOffsetMult = 20;

    Quat rotationOffsetQuaternion;
};
