/*
 * Turns directions such as forward, out and across into the signed vectors that a Pose stores,
 * blends poses, and works out leg joints from foot positions. The setters end in With, which
 * overwrites one value in a copy, so the last call for a value wins, whereas operator+ adds all
 * values.
 */
#include "characters/Pose.h"

#include <algorithm>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>

namespace {

constexpr float KneeSplay = 12;

// Relies on each right-hand value directly following its left-hand one in Value: LeftStep is 10,
// and adding Right, which is 1, gives RightStep.
Pose::Value OnSide(Pose::Value left, Side side) {
    return Pose::Value(int(left) + int(side));
}

Vec3 EulerOf(glm::quat rotation) {
    Vec3 angles;
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), angles.y, angles.x, angles.z);
    return glm::degrees(angles);
}

}  // namespace

Pose Pose::Arm(Side side, float forward, float out, float elbow, float across) const {
    return With(OnSide(LeftArm, side), {-forward, -Sign(side) * across, Sign(side) * out})
        .With(OnSide(LeftElbow, side), {-elbow, 0, 0});
}

Pose Pose::Arms(float forward, float out, float elbow, float across) const {
    return Arm(Left, forward, out, elbow, across).Arm(Right, forward, out, elbow, across);
}

Pose Pose::Foot(Side side, Vec3 step, Vec3 turn) const {
    return With(OnSide(LeftStep, side), step * Vec3(Sign(side), 1, 1))
        .With(OnSide(LeftFootTurn, side), turn * Vec3(1, Sign(side), Sign(side)));
}

Pose Pose::With(Value value, Vec3 to) const {
    Pose changed = *this;
    changed.m_Values[value] = to;
    return changed;
}

Pose Pose::operator+(const Pose& other) const {
    Pose sum;
    std::ranges::transform(m_Values, other.m_Values, sum.m_Values.begin(), std::plus{});
    return sum;
}

Pose Pose::operator*(float factor) const {
    Pose scaled = *this;
    for (Vec3& value : scaled.m_Values) value *= factor;
    return scaled;
}

Pose Through(float phase, const std::vector<PoseKey>& keys) {
    // Finds the first key strictly after the phase, so the two keys blended below never share a
    // phase. There must be at least one key.
    const auto next = std::ranges::upper_bound(keys, phase, {}, &PoseKey::phase);
    if (next == keys.begin()) return keys.front().pose;
    if (next == keys.end()) return keys.back().pose;
    const PoseKey& previous = *(next - 1);
    const float share = glm::smoothstep(previous.phase, next->phase, phase);
    return previous.pose * (1 - share) + next->pose * share;
}

LegAngles SolveLeg(const Pose& pose, Side side) {
    using namespace Skeleton;
    const glm::quat hips = Rotation(pose[Pose::HipsTurn]);
    const Vec3 socket(Sign(side) * HipReach, 0, 0);
    const Vec3 ankle = socket + Vec3(0, AnkleHeight - HipHeight, 0) + pose[OnSide(Pose::LeftStep, side)];
    // Undoes the shift and turn of the hips, which is what keeps a foot planted while the hips
    // move.
    const Vec3 reach = glm::inverse(hips) * (ankle - pose[Pose::HipsShift]) - socket;

    // The two bones are equally long, so the thigh swings forward by half of the knee's bend.
    const float halfBend = glm::degrees(std::acos(std::min(glm::length(reach) / (2 * LegBone), 1.0f)));
    const glm::quat thigh =
        glm::quat(Vec3(0, -1, 0), glm::normalize(reach)) * Rotation({-halfBend, KneeSplay * Sign(side), 0});
    const Vec3 knee(2 * halfBend, 0, 0);
    // Cancels the turns of hips, thigh and knee, so that the foot's pitch does not depend on how
    // the leg is bent.
    const glm::quat foot =
        glm::inverse(hips * thigh * Rotation(knee)) * Rotation(pose[OnSide(Pose::LeftFootTurn, side)]);
    return {EulerOf(thigh), knee, EulerOf(foot)};
}
