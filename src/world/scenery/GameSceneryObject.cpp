/*
 * Ties the position of a moving part to the runner's progress through its cell, and plays its
 * clips. StartStep puts it at the far end, which needs CurrentCell to be set by then; without a
 * cell it stays where it is.
 */
#include "world/scenery/GameSceneryObject.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "player/state/GameData.h"
#include "world/track/stCell.h"

void GameSceneryObject::StartStep() {
    Play(AnimationToPlayOnStart);
    if (IsMoving) UpdatePositionForTime(0);
}

void GameSceneryObject::FrameStep() {
    if (const auto cell = CurrentCell.lock(); IsMoving && cell && cell == GameData::PlayerCurrentCell) {
        Play(AnimationToPlayOnActivate);
        UpdatePositionForTime(GameData::PlayerTimer);
    }
    // Spinning does not wait for the runner to reach the cell.
    if (Rotation != 0) Object().Rotate(Axis::Right * (Rotation * Time::Delta()));
}

void GameSceneryObject::UpdatePositionForTime(float time) {
    const auto cell = CurrentCell.lock();
    if (!cell) return;
    Vec3 axis = StepTowards(cell->CellDirection);
    if (IsOnCrossroad) std::swap(axis.x, axis.z);
    // With a multiplier of 1 the part goes from half a cell ahead of the centre to half a cell
    // behind it; with 0.5, from a quarter to a quarter.
    const float along = ((1 - time) * stCell::Length - stCell::HalfLength) * OffsetMultiplier;
    Object().SetPosition(cell->CellPosition + axis * along + PositionOffset);
}

void GameSceneryObject::Play(const std::string& clip) const {
    if (auto* player = Object().GetInParents<ClipPlayer>(); player && !clip.empty()) player->Play(clip);
}
