/*
 * Steers the runner by playing copies of it forward over a snapshot of the track and feeding in
 * the swipe that opens the best plan. Steer runs before a frame; when its wait is over, Decide
 * asks a Planner for a swipe and queues it as an Intention for the frame on which it falls due.
 * The Planner first lives through the reaction time with the swipes already queued, then grows
 * ghosts beat by beat, scoring prizes against risks. The track is stepped once for all ghosts, so
 * its moments must be taken in order and cannot be rewound.
 */
#include "driver/Autopilot.h"

#include <numeric>
#include <unordered_map>

#include "driver/Course.h"
#include "platform/core/Time.h"
#include "platform/device/Engine.h"
#include "platform/input/Input.h"
#include "player/runner/GamePlayer.h"
#include "player/runner/PlayerMovement.h"
#include "player/state/GameData.h"
#include "profile/GameConstants.h"
#include "profile/PlayerData.h"

namespace {

using Kind = Course::Kind;

// Decide also indexes this with the tutorial section, so the order matters: section 0 gets Left
// and section 3 gets Down.
constexpr std::array Swipes{Key::Left, Key::Right, Key::Up, Key::Down};
/// A plan is a row of beats, with at most one swipe in each.
constexpr int FramesPerBeat = 3;
constexpr int Beats = 26;

// What the autopilot knows of how the runner moves.
constexpr float Dt = Engine::FrameTime;
constexpr float Lane = PlayerMovement::LaneWidth;
constexpr float CellLength = 39.95f;
constexpr float LeanPerRunSpeed = 16;
constexpr float JumpVelocity = 3.84f, SpringVelocity = 7.68f, DiveVelocity = -10, VerticalPace = 1.6f;
constexpr float SlideSeconds = 0.9f, SlideRestartSeconds = 0.1f, SlideCountPerSecond = 1.63f;
constexpr float StepUp = 0.55f, RailReach = 0.4f;

// The sizes matter relative to each other and to the worths in Course.cpp: one coin at 1 pays for
// a swipe, and a crash sinks a plan below the cut of CrashCost / 2 in Branch when another plan
// escapes it.
constexpr float SwipeCost = 0.7f, CloseShaveCost = 6, BumpCost = 40, CrashCost = 2000;

/// The runner somewhere along a plan. All of them are equally far down the track.
struct Ghost {
    // PresentRunner fills these by position, so their order is fixed. The runner is at x and heads
    // for lane; y is the height of its feet, rise its upward speed and slide the seconds of
    // sliding left.
    float x = 0, lane = 0, y = 0, rise = 0, slide = 0;
    bool standing = true, inChute = false, onBend = false;
    int rest = 0;
    float merit = 0;
    std::optional<Key> firstSwipe;

    /// Ghosts with one likeness have much the same future.
    std::uint64_t Likeness() const {
        // Six parts, rounded to whole numbers, take 8 bits each. Heights go in thirds: 1.0 and 1.1
        // both give 3, but 1.2 gives 4. Negative parts wrap, so -1 is stored as 255.
        std::uint64_t likeness = 0;
        for (const float part : {x * 2, lane, y * 3, rise / 1.5f, slide * 4, static_cast<float>(rest)}) {
            likeness = likeness << 8 | static_cast<std::uint8_t>(static_cast<int>(std::floor(part + 0.5f)));
        }
        return likeness;
    }

    bool CanSwipe(Key swipe) const {
        if (rest > 0 || (inChute && swipe != Key::Left)) return false;
        if (swipe == Key::Up) return standing;
        if (swipe == Key::Down) return slide <= SlideRestartSeconds;
        // Which lane a swipe on a bending rail counts from is hard to tell.
        if (onBend) return false;
        return swipe == Key::Left ? lane > -Lane / 2 : lane < Lane / 2;
    }

    void Swipe(Key swipe, int framesToRest) {
        rest = framesToRest;
        merit -= SwipeCost;
        if (swipe == Key::Left || swipe == Key::Right) {
            lane += swipe == Key::Left ? -Lane : Lane;
        } else {
            rise = swipe == Key::Up ? JumpVelocity : DiveVelocity;
            slide = swipe == Key::Up ? 0 : SlideSeconds;
        }
    }
};

/// One frame of the track: how far the runner has come, and the shapes around there.
struct Moment {
    float z = 0;
    std::vector<Course::Shape> shapes;
};

bool IsOver(const Bounds& bounds, float x, float z, Vec2 margin) {
    return x > bounds.min.x - margin.x && x < bounds.max.x + margin.x && z > bounds.min.z - margin.y &&
           z < bounds.max.z + margin.y;
}

/// A bending rail fills little of its bounds, but keeps hold of whoever rides it.
bool MissesBend(const Ghost& ghost, const Course::Shape& shape, float z) {
    const Bounds& box = shape.bounds;
    if (std::abs(shape.carries) < Lane / 2 || (ghost.standing && ghost.y > box.max.y - 0.05f)) return false;
    // With carries 4 and a centre at x 0, the rail runs from x -2 at its near end to x 2 at its
    // far end.
    const float railX = box.Centre().x + shape.carries * (InverseLerp(box.min.z, box.max.z, z) - 0.5f);
    return std::abs(ghost.x - railX) > RailReach;
}

void Fall(Ghost& ghost, const Moment& moment) {
    float ground = 0;
    const Course::Shape* underfoot = nullptr;
    for (const Course::Shape& shape : moment.shapes) {
        if (shape.kind == Kind::Solid || shape.kind == Kind::Bar || !IsOver(shape.bounds, ghost.x, moment.z, {}))
            continue;
        if (MissesBend(ghost, shape, moment.z)) continue;
        // With feet at 1, a top at 1.5 can be stepped onto, while one at 1.6 is passed over as too
        // high.
        if (const float top = shape.TopAt(moment.z); top > ground && top <= ghost.y + StepUp) {
            ground = top;
            underfoot = &shape;
        }
    }
    ghost.y += ghost.rise * Dt * VerticalPace;
    ghost.rise += GameConstants::PlayerJumpGravity * Dt * VerticalPace;
    // A ghost still rising is not standing, even when the next line lifts it onto a step. The 0.04
    // of slack keeps a ghost on the ground while a slope falls away gently beneath it.
    ghost.standing = ghost.y <= ground + 0.04f && ghost.rise <= 0;
    ghost.y = std::max(ghost.y, ground);
    ghost.inChute = underfoot && underfoot->kind == Kind::Chute;
    const bool wasOnBend = std::exchange(ghost.onBend, underfoot && std::abs(underfoot->carries) > Lane / 2);
    // A bend may or may not catch a runner who is between lanes.
    if (ghost.onBend && !wasOnBend && ghost.x != ghost.lane) ghost.merit -= BumpCost;
    if (!ghost.standing) return;
    ghost.y = ground;
    ghost.rise = 0;
    if (underfoot && underfoot->kind == Kind::Spring) {
        ghost.rise = SpringVelocity;
        ghost.standing = false;
        // Whether a spring that is only grazed will fire is anyone's guess.
        if (ghost.x != ghost.lane) ghost.merit -= BumpCost;
    }
    // Riding a bend changes the lane without a swipe, to the side where the rail ends. onBend
    // implies that underfoot is set.
    if (ghost.onBend) ghost.lane = underfoot->bounds.Centre().x + std::copysign(Lane / 2, underfoot->carries);
}

// The cost of one shape for one frame. Advance charges it anew each frame, so a close shave
// lasting three frames costs 18.
float Danger(const Ghost& ghost, const Moment& moment, const Course::Shape& shape) {
    const Bounds& box = shape.bounds;
    // The lift keeps a ghost that stands on a floor from touching that floor, and a climbing ghost
    // clears an edge sooner: from y 1 it passes over a top at 1.3 when rising, but not otherwise.
    const float feet = ghost.y + (ghost.rise > 0 ? 0.35f : 0.1f);
    const auto touches = [&](Vec2 margin, float above) {
        return IsOver(box, ghost.x, moment.z, margin) && feet > box.min.y && feet < shape.TopAt(moment.z) + above;
    };
    switch (shape.kind) {
        case Kind::Bar:
            if (ghost.slide > 0) return ghost.slide < 0.1f && touches({0.3f, 1}, 0) ? CloseShaveCost : 0;
            [[fallthrough]];
        case Kind::Solid:
            return touches({0.05f, 0.6f}, 0) ? CrashCost : touches({0.4f, 1.8f}, 0.1f) ? CloseShaveCost : 0;
        case Kind::Hazard:
            return touches({0.05f, 0.3f}, 0.15f) ? CrashCost : touches({0.4f, 1.2f}, 0.3f) ? CloseShaveCost : 0;
        case Kind::Spring: return 0;
        default:
            // Swerving into the side of a floor throws the runner back.
            return std::abs(ghost.x - ghost.lane) > 0.2f && std::abs(box.Centre().x - ghost.lane) < Lane * 0.6f &&
                           touches({0.3f, 1}, 0)
                       ? BumpCost
                       : 0;
    }
}

void Advance(Ghost& ghost, const Moment& moment) {
    // Must end exactly on the lane, as Fall compares x and lane for equality.
    ghost.x = MoveTowards(ghost.x, ghost.lane, LeanPerRunSpeed * GameData::PlayerRunSpeed * Dt);
    ghost.slide = std::max(ghost.slide - Dt, 0.0f);
    ghost.rest = std::max(ghost.rest - 1, 0);
    Fall(ghost, moment);
    for (const Course::Shape& shape : moment.shapes) ghost.merit -= Danger(ghost, moment, shape);
}

Ghost PresentRunner() {
    GamePlayer& runner = *GamePlayer::m_GamePlayer;
    const PlayerMovement& movement = *runner.getPlayerMovement();
    const bool standing = runner.IsOnGround() && movement.m_PlayerJumpVelocity <= 0;
    return {movement.m_tilt,
            std::clamp(movement.m_TargetTilt, -Lane, Lane),
            movement.m_PlayerJumpHeight,
            standing ? 0 : movement.m_PlayerJumpVelocity,
            movement.m_PlayerSlide / SlideCountPerSecond,
            standing};
}

/// Follows every way of swiping through the next second and a bit, keeping the best of those that are alike. One who
/// is slow to react plans from where the swipes that it has already decided on will have taken it.
class Planner {
public:
    Planner(const Reflexes& reflexes, const std::vector<Autopilot::Intention>& intended, int frame)
        : m_Reflexes(reflexes), m_Intended(intended), m_Frame(frame) {
        if (m_Reflexes.sightSeconds <= 0) return;
        // Nothing is seen before it comes within sight, wherever it is going.
        const float sight = m_Z + m_Speed * m_Reflexes.sightSeconds;
        std::erase_if(m_Course.shapes, [&](const Course::Shape& shape) { return shape.bounds.min.z > sight; });
    }

    std::optional<Key> BestSwipe() {
        if (m_Course.shapes.empty() && m_Course.prizes.empty()) return std::nullopt;
        Ghost ghost = PresentRunner();
        // With 18 reaction frames at frame 100, this covers frames 100 to 117, and the plan proper
        // opens on 118, the frame that Decide gives the new swipe.
        for (int frame = 0; frame < m_Reflexes.reactionFrames; ++frame) {
            Advance(ghost, NextMoment());
            for (const Autopilot::Intention& intention : m_Intended) {
                if (intention.frame == m_Frame + frame && ghost.CanSwipe(intention.swipe))
                    ghost.Swipe(intention.swipe, m_Reflexes.framesBetweenSwipes);
            }
        }
        std::vector<Ghost> ghosts{ghost};
        for (int beat = 0; beat < Beats; ++beat) {
            LookAtNextBeat();
            ghosts = Branch(ghosts, beat == 0);
        }
        return std::ranges::max(ghosts, {}, &Ghost::merit).firstSwipe;
    }

private:
    Moment NextMoment() {
        Moment moment{m_Z += m_Speed * Dt};
        for (Course::Shape& shape : m_Course.shapes) {
            shape.Move(m_Z, Dt);
            // The 2 must stay above the widest z margin in Danger, 1.8, or shapes would be dropped
            // while they still count.
            if (m_Z > shape.bounds.min.z - 2 && m_Z < shape.bounds.max.z + 2) moment.shapes.push_back(shape);
        }
        return moment;
    }

    void LookAtNextBeat() {
        const float startZ = m_Z;
        for (Moment& moment : m_Beat) moment = NextMoment();
        m_Prizes = m_Course.prizes;
        // Open at the start and closed at the end, so a prize on the border between two beats is
        // counted once.
        std::erase_if(m_Prizes,
                      [&](const Course::Prize& prize) { return prize.position.z <= startZ || prize.position.z > m_Z; });
    }

    Ghost Follow(Ghost ghost, std::optional<Key> swipe) const {
        const float startX = ghost.x;
        for (const Moment& moment : m_Beat) {
            Advance(ghost, moment);
            // A key's stroke is recognised in its second frame.
            if (!swipe) continue;
            // Branch asked this before the beat's first frame; a ghost that has lost its footing
            // or entered a chute since then is charged as for a crash.
            if (!ghost.CanSwipe(*swipe)) ghost.merit -= CrashCost;
            ghost.Swipe(*std::exchange(swipe, std::nullopt), m_Reflexes.framesBetweenSwipes);
        }
        for (const Course::Prize& prize : m_Prizes) {
            if (std::abs(prize.position.x - std::midpoint(startX, ghost.x)) < 0.4f &&
                std::abs(prize.position.y - ghost.y) < 0.9f)
                ghost.merit += prize.worth;
        }
        return ghost;
    }

    std::vector<Ghost> Branch(const std::vector<Ghost>& ghosts, bool isFirstBeat) const {
        std::vector<Ghost> next;
        std::unordered_map<std::uint64_t, size_t> places;
        const auto keep = [&](const Ghost& ghost) {
            const auto [place, isNew] = places.try_emplace(ghost.Likeness(), next.size());
            if (isNew) next.push_back(ghost);
            if (ghost.merit > next[place->second].merit) next[place->second] = ghost;
        };
        // Falling more than 1000 behind ends a plan. The best ghost itself passes, so next is not
        // left empty.
        const float hopeless = std::ranges::max(ghosts, {}, &Ghost::merit).merit - CrashCost / 2;
        for (Ghost ghost : ghosts) {
            if (ghost.merit < hopeless) continue;
            // Must come before the loop below, which writes firstSwipe into this same copy of the
            // ghost.
            keep(Follow(ghost, std::nullopt));
            for (const Key swipe : Swipes) {
                if (isFirstBeat) ghost.firstSwipe = swipe;
                if (ghost.CanSwipe(swipe)) keep(Follow(ghost, swipe));
            }
        }
        return next;
    }

    // Initialised from top to bottom: m_Course needs m_Reflexes and m_Speed, so it must stay below
    // them.
    const Reflexes& m_Reflexes;
    const std::vector<Autopilot::Intention>& m_Intended;
    const int m_Frame;
    const float m_Speed = GameData::PlayerRunSpeed * CellLength;
    // The 3 covers the 1 that Ahead starts behind the runner and the 2 that NextMoment looks past
    // it.
    Course m_Course = Course::Ahead(m_Reflexes.sightSeconds > 0 ? m_Speed * m_Reflexes.sightSeconds
                                                                : m_Speed * Dt * FramesPerBeat * Beats + 3);
    float m_Z = GameData::PlayerPosition.z;
    std::array<Moment, FramesPerBeat> m_Beat;
    std::vector<Course::Prize> m_Prizes;
};

}  // namespace

bool Autopilot::HasCrashed() {
    return GamePlayer::GamePlayerPlayerState() == PlayerState::Dead;
}

void Autopilot::Steer() {
    const bool isTimeToThink = --m_FramesToWait <= 0;
    if (GameData::GameState != GameState::Playing || GameData::InCutscene || HasCrashed()) return;
    const int frame = Time::FrameCount();
    // What was meant for a moment when nobody steered is forgotten.
    std::erase_if(m_Intended, [&](const Intention& intention) { return intention.frame < frame; });
    // Comes before the loop so that a swipe with no reaction time is made in this same frame.
    if (isTimeToThink) Decide(frame);
    for (const Intention& intention : m_Intended) {
        if (intention.frame != frame) continue;
        Input::FeedKey(intention.swipe, true);
        Input::FeedKey(intention.swipe, false);
    }
}

void Autopilot::Decide(int frame) {
    const auto swipe = PlayerData::CompletedFirstTutorial ? Planner(m_Reflexes, m_Intended, frame).BestSwipe()
                                                          : Swipes[GameData::tutorialSection % Swipes.size()];
    // No other swipe could be made sooner, so there is nothing to think about until then.
    m_FramesToWait = swipe ? m_Reflexes.framesBetweenSwipes : FramesPerBeat;
    // With reaction 18 and 12 between swipes, a choice on frame 100 is made on 118, while the next
    // is thought out on 112 for 130; hence a list.
    if (swipe) m_Intended.push_back({frame + m_Reflexes.reactionFrames, *swipe});
}

// Stops at a crash, at the goal, which is tested before each frame, or when time runs out; without
// a crash, the last two both return true.
bool Autopilot::Play(float seconds, const std::function<bool()>& goal) {
    for (int frame = RoundToInt(seconds / Dt); frame > 0 && !HasCrashed() && !(goal && goal()); --frame) {
        Steer();
        Engine::RunFrame();
    }
    return !HasCrashed();
}
