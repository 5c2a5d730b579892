#pragma once

#include <optional>

#include "platform/physics/Physics.h"
#include "player/state/PlayerState.h"

class GamePlayer;
class PlayerAnimation;

/// The runner's motion across and above the track: the lean between lanes, the jump and the fall, the slide, and the
/// pitch on slopes. One is made for every run.
class PlayerMovement {
public:
    static constexpr float LaneWidth = 1.5f;

    /// The sideways offset from the middle lane, and the lane it is moving to.
    float m_tilt = 0, m_TargetTilt = 0;
    /// Added to the target, to keep to a rail that bends.
    float grindMod = 0;
    float m_PlayerJumpHeight = 0, m_PlayerJumpVelocity = 0;
    /// Above 0 while sliding.
    float m_PlayerSlide = 0;
    /// Pitch, and the rolls of a glide and a halfpipe, in degrees.
    float xRot = 0, gliderRot = 0, bikeRot = 0;
    /// What the latest sub-step found below the runner.
    std::optional<RayHit> m_GroundRayCast;

    /// Once a sub-step: adds the lane and the height to the runner's Position, and lands it.
    void UpdatePlayerMovement(float dTime, GamePlayer& runner, PlayerAnimation& animation);
    /// Steers by tilting the device instead of by lanes.
    void UpdateTilt(float dTime, const GamePlayer& runner);
    /// Also presses the runner down out of a jump. Ignored until the last slide is nearly over.
    void OnSlide(PlayerAnimation& animation);
    /// Launches the death rocket if one is armed, and says whether it did.
    static bool CheckDeathRocket(PlayerState& state, PlayerAnimation& animation);
    static void EndDeathRocket(PlayerAnimation& animation);

    /// Whether the runner is between the lanes; `offset` is where within its lane it belongs.
    bool IsChangingLane(float offset = 0) const;
    /// Empty with no ground below.
    std::string_view GroundTag() const;
    float GetXRot() const { return xRot; }
    /// 90 degrees for two points at one height, less when the first is the higher.
    static float GetYRotFromVec(Vec3 first, Vec3 second);
    /// Eases in and out from 0 to 1.
    static float SineMe(float p);

private:
    void UpdateLean(float dTime, GamePlayer& runner);
    void UpdateJump(float dTime, GamePlayer& runner, PlayerAnimation& animation);
    void LeaveRail(GamePlayer& runner, PlayerAnimation& animation);
    void SnapToLane(GamePlayer& runner, float threshold);
    void AngleBike(float dTime, Vec3 feet, PlayerState state);
    void Fall(float dTime, GamePlayer& runner);
    void CheckHelicopter(GamePlayer& runner, PlayerAnimation& animation);
    static Routine JumpUp(Handle<GamePlayer> runner);
    void UpdateSlide(float dTime, GamePlayer& runner, PlayerAnimation& animation);

    Vec3 frontWheelHit, backWheelHit;
    /// How readily the pitch follows the ground.
    float rotMod = 1;
    float m_GliderTilt = 0;
};
