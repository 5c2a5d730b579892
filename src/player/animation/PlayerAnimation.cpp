/*
 * Tracks the character by two states: the AnimationState of the move last begun, and the
 * PlayerState handed over by CheckRightAnimationPlaying. Most moves go through Enter, which starts
 * a clip and notes the state; the check then sees when that clip has ended and returns to running
 * or grinding. Clip picks the name for foot or board by onHoverboard, so that flag has to be right
 * before a clip is started or asked about.
 */
#include "player/animation/PlayerAnimation.h"

#include "platform/core/Random.h"
#include "platform/scene/Template.h"
#include "player/animation/AnimationSpeed.h"
#include "player/audio/GameAudioController.h"

namespace {

using State = PlayerAnimation::AnimationState;

constexpr std::string_view PlainRun = "Running_Run";
constexpr std::string_view Glide = "Char_Flying";
constexpr std::string_view HELMET_HIT = "Running_Stumble";
constexpr std::string_view HIT_JUMP = "Running_HitJump";
constexpr std::string_view START_DEATH_ROCKET = "Running_DeathRocketStart";
constexpr std::string_view RIDE_DEATH_ROCKET = "Running_DeathRocketLoop";
constexpr std::string_view END_DEATH_ROCKET = "Running_DeathRocketEnd";
constexpr std::string_view IDLE = "Idle_Inter3";
constexpr std::string_view BoardStumble = "Hb_Stumble";
// IDLE stands in the list twice, so an even pick among the five entries takes it two times in
// five.
constexpr std::array<std::string_view, 5> IdleClips = {IDLE, IDLE, "Idle_Inter1", "Idle_Inter2", "Idle_Inter4"};

/// Short, because a jump is over in two thirds of a second.
constexpr float FadeSeconds = 0.12f;
constexpr float SlowSlideFactor = 0.7f;
/// How far above the ground a fall starts to show.
constexpr float DropHeight = 0.3f, DropHeightOnSlopes = 0.5f;

void Start(ClipPlayer& clips, std::string_view clip, bool crossfade) {
    if (crossfade) {
        clips.CrossFade(clip, FadeSeconds);
    } else {
        clips.Play(clip);
    }
}

void SetSpeed(ClipPlayer& clips, std::string_view clip, float speed) {
    // A model without this clip has no state for it, and is passed over.
    if (ClipState* state = clips.State(clip)) state->speed = speed;
}

}  // namespace

const PlayerAnimation::Move PlayerAnimation::RUN{PlainRun, "HB_Char_Ride"};
const PlayerAnimation::Move PlayerAnimation::MOVE_LEFT{"Running_MoveLeft", "HB_Char_TurnLeft"};
const PlayerAnimation::Move PlayerAnimation::MOVE_RIGHT{"Running_MoveRight", "HB_Char_TurnRight"};
const PlayerAnimation::Move PlayerAnimation::JUMP{"Running_Jump", "HB_Char_Jump"};
const PlayerAnimation::Move PlayerAnimation::DOUBLE_JUMP{"Running_Jump", "HB_Char_DoubleJump"};
const PlayerAnimation::Move PlayerAnimation::JUMP_DROP{"Running_JumpDrop", "HB_Char_JumpDrop"};
const PlayerAnimation::Move PlayerAnimation::JUMP_LAND{"Running_JumpLand", "HB_Char_JumpLand"};
const PlayerAnimation::Move PlayerAnimation::SLIDE{"Running_Duck", "HB_Char_Duck"};
const PlayerAnimation::Move PlayerAnimation::HIT_LARGE{"Running_HitLarge", BoardStumble};
const PlayerAnimation::Move PlayerAnimation::STUMBLE_LEFT{"Running_StumbleLeft", BoardStumble};
const PlayerAnimation::Move PlayerAnimation::STUMBLE_RIGHT{"Running_StumbleRight", BoardStumble};
const PlayerAnimation::Move PlayerAnimation::RAMP_JUMP{"Running_Flip", "Hb_Jump_03"};
const PlayerAnimation::Move PlayerAnimation::GRIND_RIGHT{"New Grind", "HB_Char_Ride"};

PlayerAnimation::PlayerAnimation(SceneObject& model, SceneObject& board, SceneObject& deathRocket,
                                 SceneObject& grindSparks)
    : m_playerAnim(&model.GetOrAdd<ClipPlayer>()),
      m_BoardAnim(&board.GetOrAdd<ClipPlayer>()),
      m_RocketAnim(&deathRocket.GetOrAdd<ClipPlayer>()),
      GrindSparks(&grindSparks) {
    grindSparks.SetActive(false);
    board.SetActive(false);
    if (const auto* speed = model.Get<AnimationSpeed>(); speed && speed->Ball) speed->Ball->SetActive(false);
}

void PlayerAnimation::PlayPlayerAnimation(std::string_view clip, bool crossfade) {
    // On a helicopter ride PlainRun alone gets through. Enter still notes its state when the clip
    // is refused here, so state and clip can differ during the ride.
    if (IsHelicopterRide(currentPlayerState) && clip != PlainRun) return;
    Start(*m_playerAnim, clip, crossfade);
    // The board rides on steadily under a rider who stumbles, and has no clips of the rider's own moves.
    if (onHoverboard && clip != BoardStumble && m_BoardAnim->State(clip)) Start(*m_BoardAnim, clip, crossfade);
}

void PlayerAnimation::Enter(AnimationState state, std::string_view clip, bool crossfade) {
    PlayPlayerAnimation(clip, crossfade);
    m_playerAnimationState = state;
}

bool PlayerAnimation::IsPlayingAny(std::initializer_list<Move> moves) const {
    return std::ranges::any_of(moves, [this](const Move& move) { return IsPlaying(Clip(move)); });
}

void PlayerAnimation::CheckRightAnimationPlaying(bool onGround, PlayerState state) {
    // Kept for the calls that come between two checks: PlayPlayerAnimation, PlayRun and JumpDrop
    // decide by this value.
    currentPlayerState = state;
    switch (state) {
        case PlayerState::Dead:
        case PlayerState::Flying:
        case PlayerState::TunnelBoost:
        // These leave the current clip alone, and startedGrind as well, unlike the states that
        // take the runner off the rails.
        case PlayerState::GrindJump: break;
        case PlayerState::DeathRocket:
            startedGrind = false;
            CheckDeathRocket();
            break;
        case PlayerState::Grinding: CheckGrinding(onGround); break;
        case PlayerState::Idle:
            // Entered once; otherwise IDLE would be faded in again each frame over the clip that
            // ChangeIdle picked.
            if (m_playerAnimationState != State::IDLE) Enter(State::IDLE, IDLE, true);
            break;
        default: startedGrind = false; CheckRunning(onGround);
    }
}

// Tells whether CheckRunning may go back to the run. Each case names the clips that may still play
// out under its state. States without a case never end here: JUMPING, for one, waits until
// JumpDrop turns it into FALLING, and a death stays until another call changes it.
bool PlayerAnimation::IsMoveOver(bool onGround) const {
    switch (m_playerAnimationState) {
        // PlainRun is asked for apart because RUN means the board's clip while the hoverboard is
        // out.
        case State::RUNNING: return !IsPlayingAny({RUN, JUMP_LAND, MOVE_LEFT, MOVE_RIGHT}) && !IsPlaying(PlainRun);
        // JUMP_DROP is missing from the list on purpose of the landing: on the ground the drop
        // clip may be cut short by the run.
        case State::FALLING: return onGround && !IsPlayingAny({RUN, MOVE_LEFT, MOVE_RIGHT, SLIDE, GRIND_RIGHT});
        case State::SLIDING: return onGround && !IsSlideClipPlaying();
        case State::STUMBLE_LEFT: return onGround && !IsPlayingAny({STUMBLE_LEFT});
        case State::STUMBLE_RIGHT: return onGround && !IsPlayingAny({STUMBLE_RIGHT});
        case State::HELMET_HIT: return onGround && !IsPlaying(HELMET_HIT);
        default: return false;
    }
}

void PlayerAnimation::CheckRunning(bool onGround) {
    if (m_playerAnimationState == State::HELICOPTER || m_playerAnimationState == State::HELICOPTER_START) {
        PlayPlayerAnimation(PlainRun, false);
    } else if (m_playerAnimationState == State::PORTAL) {
        // The grind clip is kept up until PlayRunAfterPortal changes the state; PORTAL has no end
        // in IsMoveOver.
        if (!IsPlayingAny({GRIND_RIGHT})) PlayPlayerAnimation(Clip(GRIND_RIGHT), false);
    } else if (IsMoveOver(onGround)) {
        PlayRun(false);
    }
}

void PlayerAnimation::CheckGrinding(bool onGround) {
    GrindSparks->SetActive(onGround);
    // Moved on each call, to stay a tenth of a unit above the position of the model.
    GrindSparks->SetPosition(m_playerAnim->Object().Position() + Vec3(0, 0.1f, 0));
    if (IsPlayingAny({GRIND_RIGHT})) {
        // A jump leaves the grind, even while its clip still shows.
        if (m_playerAnimationState == State::JUMPING) startedGrind = false;
        return;
    }

    switch (m_playerAnimationState) {
        case State::RUNNING:
        case State::FALLING:
        case State::SLIDING:
        case State::END_HOVERBOARD: StartGrind(); break;
        // Back on a rail after a move, the grind fades in again; on a rail met afresh it starts at once.
        case State::GRINDING: Enter(State::GRINDING, Clip(GRIND_RIGHT), std::exchange(startedGrind, true)); break;
        case State::JUMPING:
        case State::STUMBLE_LEFT:
        case State::STUMBLE_RIGHT:
            // A jump or stumble first plays out and has to touch the rail before the grind starts.
            // Until then startedGrind is cleared, so the rail counts as met afresh.
            if (onGround && !IsPlayingAny({JUMP, DOUBLE_JUMP, STUMBLE_LEFT, STUMBLE_RIGHT})) {
                StartGrind();
            } else {
                startedGrind = false;
            }
            break;
        default: break;
    }
}

void PlayerAnimation::StartGrind() {
    Enter(State::GRINDING, Clip(GRIND_RIGHT), false);
    startedGrind = true;
}

void PlayerAnimation::CheckDeathRocket() {
    // Waits for the launch clip to end, then lets the rider run while the rocket loops. While the
    // landing clip of StopDeathRocket plays, IsRidingDeathRocket is false, which keeps this from
    // playing over it.
    if (!IsRidingDeathRocket() || IsPlaying(START_DEATH_ROCKET)) return;
    m_playerAnim->Play(PlainRun);
    m_RocketAnim->Play(RIDE_DEATH_ROCKET);
}

void PlayerAnimation::UpdateAnimationSpeeds(float multiplier) {
    SetSpeed(*m_playerAnim, Clip(RUN), 1);
    if (multiplier == 1) return;
    // Slow motion slows both clips, but a multiplier above 1 does not speed them up: 0.5 gives the
    // jump 0.5 and the slide 0.35, while 1.5 gives 1 and 0.7.
    SetSpeed(*m_playerAnim, Clip(JUMP), std::min(multiplier, 1.0f));
    SetSpeed(*m_playerAnim, Clip(SLIDE), std::min(multiplier, 1.0f) * SlowSlideFactor);
}

void PlayerAnimation::PlayRun(bool forceReset) {
    using enum PlayerState;
    // No run clip starts in the air or on a slope. The clip that is showing stays, and FLYING
    // makes both IsMoveOver and JumpDrop stand back until another move is entered.
    if (currentPlayerState == Flying || currentPlayerState == OnHill || currentPlayerState == MegaRamp) {
        m_playerAnimationState = State::FLYING;
        return;
    }
    if (forceReset) m_playerAnim->Stop();
    Enter(State::RUNNING, Clip(RUN), true);
}

// Does not go through Enter, so the state stays what it was. That is why IsMoveOver lists the two
// lane clips under RUNNING and FALLING: they play out before the run returns.
void PlayerAnimation::ChangeLane(bool left, bool onGround) {
    GameAudioController::PlayDodge();
    const std::string_view clip = m_Glider && !onHoverboard ? Glide : Clip(left ? MOVE_LEFT : MOVE_RIGHT);
    const bool again = IsPlaying(clip);
    // A second change to the same side finds its clip still playing; rewinding shows the move from
    // its beginning.
    if (again) m_playerAnim->Rewind(clip);
    if (again && onHoverboard) m_BoardAnim->Rewind(clip);
    PlayPlayerAnimation(clip, again || !onGround);
}

void PlayerAnimation::Jump(bool doubleJump) {
    // Both kinds share JUMPING, and on foot the clip too; the board has a clip of its own for the
    // second jump.
    Enter(State::JUMPING, Clip(doubleJump ? DOUBLE_JUMP : JUMP), true);
}

void PlayerAnimation::RampJump() {
    Enter(State::RAMP_JUMP, Clip(RAMP_JUMP), false);
}

void PlayerAnimation::JumpDrop(bool dead, float distance) {
    using enum PlayerState;
    const State state = m_playerAnimationState;
    if (dead || state == State::FLYING || state == State::HELICOPTER || state == State::RIDE_DEATH_ROCKET) return;
    // These clips are not interrupted by a fall. When a jump clip ends with the runner still high
    // up, the next call gets past this and starts the drop.
    if (IsPlaying(PlainRun) || IsPlaying(HELMET_HIT) ||
        IsPlayingAny({JUMP_DROP, SLIDE, JUMP, DOUBLE_JUMP, RAMP_JUMP, JUMP_LAND}))
        return;
    const bool onSlope = currentPlayerState == OnHill || currentPlayerState == MegaRamp;
    if (!onSlope && currentPlayerState != Running && currentPlayerState != Halfpipe) return;

    // At a height of 0.4 the drop clip starts on flat ground but not on a slope, where the ground
    // falls away under the runner anyway.
    if (distance > (onSlope ? DropHeightOnSlopes : DropHeight)) return Enter(State::FALLING, Clip(JUMP_DROP), true);
    // FALLING on the ground goes straight back to running, which would cut a stumble short.
    if (!IsPlayingAny({STUMBLE_LEFT, STUMBLE_RIGHT})) m_playerAnimationState = State::FALLING;
}

void PlayerAnimation::JumpLand() {
    // A jump too low to have shown the drop clip gets no landing clip. The state is already
    // RUNNING here, and IsMoveOver waits for JUMP_LAND to end before the run fades in.
    if (IsPlayingAny({JUMP_DROP})) Enter(State::RUNNING, Clip(JUMP_LAND), false);
}

void PlayerAnimation::Slide() {
    // Both players are emptied first, so a slide asked for during another slide does not carry on
    // from the old one.
    m_playerAnim->Stop();
    m_BoardAnim->Stop();
    Enter(State::SLIDING, Clip(SLIDE), true);
}

void PlayerAnimation::CheckSlide() {
    // The rocket ride is left out because PlayRun would replace RIDE_DEATH_ROCKET, by which the
    // ride is recognised.
    if (!IsSlideClipPlaying() && m_playerAnimationState != State::RIDE_DEATH_ROCKET) PlayRun(false);
}

bool PlayerAnimation::IsSlideClipPlaying() const {
    return IsPlayingAny({SLIDE});
}

void PlayerAnimation::Stumble(bool left) {
    Enter(left ? State::STUMBLE_LEFT : State::STUMBLE_RIGHT, Clip(left ? STUMBLE_LEFT : STUMBLE_RIGHT), true);
}

void PlayerAnimation::HelmetHit() {
    Enter(State::HELMET_HIT, HELMET_HIT, false);
}

void PlayerAnimation::PlayDeathAnim(VKObstacleDefinition::AnimationType type) {
    using Type = VKObstacleDefinition::AnimationType;
    switch (type) {
        case Type::HIT_MOVING:
            GameAudioController::PlayCarSkid();
            return Enter(State::HIT_MOVING, "Running_HitMoving", false);
        case Type::SWIM: GameAudioController::PlayWaterSplash(); return Enter(State::HIT_MOVING, "HB_Char_Swim", false);
        case Type::HIT_DUCK: return Enter(State::HIT_DUCK, "Running_HitDuck", false);
        case Type::HIT_JUMP: return Enter(State::HIT_JUMP, HIT_JUMP, false);
        // Names the clip on foot directly: Clip would give the board's stumble while the
        // hoverboard is out.
        case Type::HIT_BANANA: return Enter(State::HIT_MOVING, HIT_LARGE.onFoot, false);
        default: return Enter(State::HIT_LARGE, Clip(HIT_LARGE), false);
    }
}

void PlayerAnimation::StartHoverboard() {
    m_BoardAnim->Object().SetActive(true);
    // Set before PlayRun, which would otherwise choose the clip on foot. The forced reset clears
    // what the rider was playing.
    onHoverboard = true;
    PlayRun(true);
}

void PlayerAnimation::StopHoverboard() {
    // Cleared first, so that PlainRun goes to the rider alone and not to the board being put away.
    onHoverboard = false;
    m_BoardAnim->Object().SetActive(false);
    Enter(State::END_HOVERBOARD, PlainRun, false);
}

void PlayerAnimation::OpenGlider() {
    // A glider that is already open is kept, so a repeated call does not make a second one.
    if (!m_Glider) m_Glider = &Template::Load("Props/Glider").Instantiate(&m_playerAnim->Object());
    onHoverboard = false;
    m_BoardAnim->Object().SetActive(false);
    Enter(State::FLYING, Glide, false);
}

void PlayerAnimation::StopGlide() {
    if (m_Glider) std::exchange(m_Glider, nullptr)->Destroy();
    // The next check has not come yet, and with Flying still noted JumpDrop would refuse the fall.
    // FALLING then leads to the drop clip when high up, or to the run on the ground.
    currentPlayerState = PlayerState::Running;
    m_playerAnimationState = State::FALLING;
}

void PlayerAnimation::StartDeathRocket() {
    m_RocketAnim->Object().SetActive(true);
    m_RocketAnim->Play(START_DEATH_ROCKET);
    Enter(State::RIDE_DEATH_ROCKET, START_DEATH_ROCKET, false);
}

void PlayerAnimation::StopDeathRocket() {
    m_RocketAnim->Play(END_DEATH_ROCKET);
    // The state stays RIDE_DEATH_ROCKET; IsRidingDeathRocket tells the landing from the ride by
    // this clip.
    m_playerAnim->Play(END_DEATH_ROCKET);
}

bool PlayerAnimation::IsRidingDeathRocket() const {
    return m_playerAnimationState == State::RIDE_DEATH_ROCKET && !IsPlaying(END_DEATH_ROCKET);
}

void PlayerAnimation::StartHelicopter() {
    Enter(State::HELICOPTER_START, PlainRun, false);
}

void PlayerAnimation::PlayPortal() {
    Enter(State::PORTAL, Clip(GRIND_RIGHT), true);
}

void PlayerAnimation::CheckIdle() {
    // The check comes repeatedly, but one waiting routine at a time is enough; a second would
    // change the clip again too early.
    if (m_playerAnimationState != State::IDLE || m_IdleRoutine.IsRunning()) return;
    m_IdleRoutine = m_playerAnim->StartRoutine(ChangeIdle(m_playerAnim));
}

// Static and given the clip player by handle, so it needs nothing of a PlayerAnimation, which
// lasts for one run.
Routine PlayerAnimation::ChangeIdle(Handle<ClipPlayer> clips) {
    const auto playing =
        std::ranges::find_if(clips->States(), [&](const ClipState& state) { return clips->IsPlaying(state.name); });
    // With no clip playing the wait is zero. Otherwise it is the clip's whole length, counted from
    // now.
    const float length = playing == clips->States().end() ? 0 : playing->length;
    co_await Seconds(length);
    clips->CrossFade(Random::Pick(IdleClips));
}
