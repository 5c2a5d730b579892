#pragma once

#include <array>

#include "kit/Kit.h"

/// The measures of the skeleton that every figure shares.
namespace Skeleton {
/// The whole body, and the board under it, tumble about this point.
constexpr Vec3 Pivot{0, 0.45f, 0};
constexpr float HipHeight = 0.38f, HipReach = 0.08f, AnkleHeight = 0.07f, LegBone = 0.156f;
constexpr float ShoulderHeight = 0.615f, ArmBone = 0.125f, NeckHeight = 0.68f, HeadHeight = 0.87f;
constexpr float DeckHeight = 0.04f;
}  // namespace Skeleton

enum Side { Left, Right };

constexpr float Sign(Side side) {
    return side == Left ? -1.0f : 1.0f;
}

/// The whole body at one instant; all zeros is standing straight. Each setter returns a changed copy. Legs are posed by
/// where the feet go, so feet that two poses share stay planted between them.
class [[nodiscard]] Pose {
public:
    enum Value {
        BodyShift,
        BodyTurn,
        HipsShift,
        HipsTurn,
        TorsoTurn,
        HeadTurn,
        LeftArm,
        RightArm,
        LeftElbow,
        RightElbow,
        LeftStep,
        RightStep,
        LeftFootTurn,
        RightFootTurn,
        Stretch,
        Squint,
        Trail,
        StarSize,
        StarTurn,
        BoardTurn,
        ValueCount
    };

    /// Moves and turns everything, feet included.
    Pose Body(Vec3 shift, Vec3 turn = Vec3(0)) const { return With(BodyShift, shift).With(BodyTurn, turn); }
    Pose Hips(Vec3 shift, Vec3 turn = Vec3(0)) const { return With(HipsShift, shift).With(HipsTurn, turn); }
    Pose Torso(Vec3 turn) const { return With(TorsoTurn, turn); }
    Pose Head(Vec3 turn) const { return With(HeadTurn, turn); }
    /// Raises the arm `out` to the side, swings it `forward`, then turns it `across` the chest.
    Pose Arm(Side side, float forward, float out, float elbow, float across = 0) const;
    Pose Arms(float forward, float out, float elbow, float across = 0) const;
    /// `step` is from where the foot stands at rest; its x, like the turn's y, counts outwards.
    Pose Foot(Side side, Vec3 step, Vec3 turn = Vec3(0)) const;
    Pose Feet(Vec3 step, Vec3 turn = Vec3(0)) const { return Foot(Left, step, turn).Foot(Right, step, turn); }
    /// Taller and thinner above 0, squashed below.
    Pose Stretched(float share) const { return With(Stretch, share * Vec3(-0.5f, 1, -0.5f)); }
    /// The open eyes flatten and sink into the head.
    Pose EyesShut(float share = 1) const { return With(Squint, Vec3(0, -0.95f, -0.2f) * share); }
    /// How far hair, capes and tails stream out behind and to the side, in degrees.
    Pose Trailing(float back, float sideways = 0) const { return With(Trail, {back, -sideways, sideways}); }
    Pose Dazed(float starsTurn) const { return EyesShut().With(StarSize, Vec3(1)).With(StarTurn, {0, starsTurn, 0}); }
    Pose With(Value value, Vec3 to) const;

    Pose operator+(const Pose& other) const;
    Pose operator*(float factor) const;
    Vec3 operator[](Value value) const { return m_Values[value]; }

private:
    std::array<Vec3, ValueCount> m_Values{};
};

/// A pose for every phase from 0 to 1.
using Act = std::function<Pose(float phase)>;

struct PoseKey {
    float phase;
    Pose pose;
};

/// Eases through the keys, which are in order, and rests before the first and after the last.
Pose Through(float phase, const std::vector<PoseKey>& keys);

/// The Euler angles of a leg's three joints.
struct LegAngles {
    Vec3 hip, knee, ankle;
};

/// Bends a leg so that its foot is where the pose wants it, or as near as it reaches.
LegAngles SolveLeg(const Pose& pose, Side side);
