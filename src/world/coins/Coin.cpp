/*
 * Places, moves and parks a coin, keeping its counted Position and its scene object in line. A
 * carried coin takes its place from its carrier at each UpdateCoin until it is magnetised.
 */
#include "world/coins/Coin.h"

#include "platform/scene/SceneObject.h"
#include "world/run/SubSteps.h"

namespace {

const Vec3 ParkingPlace{0, -10000, 0};
const Vec3 OutOfSight{0, 100000, 0};

}  // namespace

void Coin::Activate(Vec3 pos, SceneObject* parent, float rotOff) {
    Magnetised = false;
    IsActive = true;
    parentObject = parent;
    // A position with a NaN in it would spread into all later sums, so the coin is put far above
    // the track instead.
    startPos = glm::any(glm::isnan(pos)) ? OutOfSight : pos;
    Position = parent ? parent->Position() + startPos : startPos;
    // Neighbouring coins can be out of phase: an offset of 3 turns this one 60 degrees ahead of
    // the shared spin.
    rotationOffset = rotationOffsetMult * rotOff;
    rotationOffsetQuaternion = AngleAxis(rotationOffset, Axis::Up);
    Object().SetPosition(Position);
    Object().SetActive(true);
}

void Coin::Deactivate(CoinDestroyReason /*reason*/) {
    Magnetised = false;
    IsActive = false;
    Position = ParkingPlace;
    Object().SetActive(false);
    Object().SetPosition(Position);
}

void Coin::UpdateCoin(Quat spin) {
    // Once magnetised, the coin keeps the Position it was given from outside; following the
    // carrier would pull it back.
    if (parentObject && !Magnetised) Position = parentObject->Position() + startPos;
    Object().SetRotation(spin * rotationOffsetQuaternion);
    Object().SetPosition(Position);
}

void Coin::MoveBy(Vec3 offset) {
    Position += offset;
    Object().SetPosition(Position);
}

void Coin::CalculateStep() {
    ForEachSubStep([this](float dT) { IterativeUpdate(dT); });
}

void Coin::IterativeUpdate(float dT) {
    Object().Rotate(Axis::Up * (SpinSpeed * dT));
}
