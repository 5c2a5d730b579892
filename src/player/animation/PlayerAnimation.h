#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/animation/ClipPlayer.h"
#include "platform/scene/SceneObject.h"
#include "player/state/PlayerState.h"
#include "world/obstacles/VKObstacleDefinition.h"

/// Chooses and plays the clips of the character and, while it is out, of the hoverboard. One is made for every run.
class PlayerAnimation {
public:
    // clang-format off
    enum class AnimationState {
        RUNNING, RAMP_RUNNING, JUMPING, DOUBLE_JUMPING, FALLING, SLIDING, HIT_LARGE, HIT_MOVING, HIT_JUMP, HIT_DUCK,
        STUMBLE_LEFT, STUMBLE_RIGHT, HELMET_HIT, RAMP_JUMP, FLYING, HELICOPTER, HELICOPTER_START, RIDE_DEATH_ROCKET,
        GRINDING, END_HOVERBOARD, IDLE, PORTAL,
    };
    // clang-format on

    AnimationState m_playerAnimationState = AnimationState::RUNNING;

    PlayerAnimation(SceneObject& model, SceneObject& board, SceneObject& deathRocket, SceneObject& grindSparks);

    /// Once a frame: goes back to running or grinding when the clip of a move has ended.
    void CheckRightAnimationPlaying(bool onGround, PlayerState state);
    /// For the runner's own slow motion.
    void UpdateAnimationSpeeds(float multiplier);
    void PlayPlayerAnimation(std::string_view clip, bool crossfade);

    void PlayRun(bool forceReset);
    void ChangeLane(bool left, bool onGround);
    void Jump(bool doubleJump);
    void RampJump();
    /// Every sub-step, with the height above the ground: starts the fall once no other move is showing.
    void JumpDrop(bool dead, float distance);
    void JumpLand();
    void Slide();
    void CheckSlide();
    bool IsSlideClipPlaying() const;
    void Stumble(bool left);
    void HelmetHit();
    void PlayDeathAnim(VKObstacleDefinition::AnimationType type);

    void StartHoverboard();
    void StopHoverboard();
    void OpenGlider();
    void StopGlide();
    void StartDeathRocket();
    void StopDeathRocket();
    /// From the rocket's launch until its landing clip starts.
    bool IsRidingDeathRocket() const;
    void StartHelicopter();
    void ContinueHelicopter() { m_playerAnimationState = AnimationState::HELICOPTER; }
    void StopHelicopter() { m_playerAnimationState = AnimationState::RUNNING; }
    void PlayBoost() { PlayRun(false); }
    void PlayPortal();
    void PlayRunAfterPortal() { PlayRun(false); }
    /// While idle, moves on to another idle clip when this one has played through.
    void CheckIdle();

private:
    /// The clips of one move.
    struct Move {
        std::string_view onFoot, onBoard;
    };

    static const Move RUN, MOVE_LEFT, MOVE_RIGHT, JUMP, DOUBLE_JUMP, JUMP_DROP, JUMP_LAND, SLIDE, HIT_LARGE,
        STUMBLE_LEFT, STUMBLE_RIGHT, RAMP_JUMP, GRIND_RIGHT;

    static Routine ChangeIdle(Handle<ClipPlayer> clips);

    std::string_view Clip(const Move& move) const { return onHoverboard ? move.onBoard : move.onFoot; }
    bool IsPlayingAny(std::initializer_list<Move> moves) const;
    bool IsPlaying(std::string_view clip) const { return m_playerAnim->IsPlaying(clip); }
    void Enter(AnimationState state, std::string_view clip, bool crossfade);
    bool IsMoveOver(bool onGround) const;
    void CheckRunning(bool onGround);
    void CheckGrinding(bool onGround);
    void StartGrind();
    void CheckDeathRocket();

    Handle<ClipPlayer> m_playerAnim, m_BoardAnim, m_RocketAnim;
    Handle<SceneObject> GrindSparks;
    PlayerState currentPlayerState = PlayerState::Running;
    bool onHoverboard = false;
    /// Set when the grind clip starts, and cleared by a jump or once the runner is off the rails.
    bool startedGrind = false;
    /// There only while it is open.
    Handle<SceneObject> m_Glider;
    RoutineHandle m_IdleRoutine;
};
