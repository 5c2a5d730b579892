/*
 * Paces the run and limits the moves on tutorial tiles, going by tile names and the position
 * within the cell. UpdateTutorial finds a pace and turns it mostly into tutorialMult, which
 * UpdateRunSpeed multiplies into the speed. UpdatePermissions allows only the swipe being taught,
 * and TakeTutorialStep records it, moves to the next section and empties the tile's name. That
 * empty name is what ends a freeze, because PaceHere answers it with the normal pace.
 */
#include "platform/core/EnumNames.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/net/Analytics.h"
#include "player/runner/GamePlayer.h"
#include "player/runner/PlayerMovement.h"
#include "player/state/GameData.h"
#include "player/state/RunLookups.h"
#include "profile/GameConstants.h"
#include "profile/PlayerData.h"
#include "world/documents/QLTile.h"
#include "world/run/csVeskRun.h"

namespace {

using Direction = Swipe::SwipeDirection;

// HoldForTutorial puts this back on release, so it has to match the gravity meant for ordinary
// jumps.
constexpr float NormalJumpGravity = -7.38f;

/// The swipe that each section of the first tutorial waits for. The sections after these allow every move.
constexpr std::array TaughtSwipes = {Direction::Left, Direction::Right, Direction::Up, Direction::Down};
// The first index past TaughtSwipes, so it has to change along with the length of that array.
constexpr int FreeSection = 4;

/// Tiles with these endings wait for one move.
constexpr std::array<std::string_view, 8> OneMoveEndings = {"Swipe Right", "Swipe Left", "Swipe Left 2", "Sliding",
                                                            "Sliding 2",   "Jumping",    "Jumping 2",    "Grind"};

/// Freeze stops the run; Hold also stops the runner in mid-air.
enum class Pace { Normal, Slow, Freeze, FreezeVulnerable, Hold, NormalTime };

/// The pace on an open stretch of the tiles whose names contain `tile`. The first row that fits decides.
struct PaceRule {
    // Compared with TUTORIAL_SELECTION. Both bounds are exclusive, and the defaults of -1 and 2
    // cover the whole timer, which runs from 0 to 1.
    int tutorial;
    std::string_view tile;
    Pace pace;
    float from = -1, to = 2;
};

constexpr PaceRule PaceRules[] = {
    {0, "Tutorial Slow A Jumping", Pace::Freeze, 0.4f, 0.43f},
    {0, "Tutorial Slow A Jumping", Pace::Normal},
    {0, "Tutorial Slow B Sliding", Pace::Freeze, 0.4f, 0.45f},
    {0, "Tutorial Slow B Sliding", Pace::Normal, 0.4f},
    {0, "Tutorial Slow C Swipe Left", Pace::Freeze, 0.39f, 0.41f},
    {0, "Tutorial Slow C Swipe Left", Pace::Normal, 0.35f},
    {0, "Tutorial Slow D Swipe Right", Pace::Freeze, 0.1f, 0.2f},
    {0, "Tutorial Slow D Swipe Right", Pace::Slow, 0.21f, 0.34f},
    {0, "Tutorial Slow D Swipe Right", Pace::Freeze, 0.35f, 0.37f},
    {0, "Tutorial Slow D Swipe Right", Pace::Hold, 0.5f, 0.55f},
    {0, "Tutorial Slow D Swipe Right", Pace::Normal},
    {0, "Tutorial Slow H DoubleTap", Pace::FreezeVulnerable, 0, 0.06f},
    {1, "Tutorial2 Slow A Jumping", Pace::Freeze, 0.4f, 0.43f},
    {1, "Tutorial2 Slow A Jumping", Pace::Normal},
    {1, "Tutorial2 Slow B Sliding", Pace::Freeze, 0.4f, 0.45f},
    {1, "Tutorial2 Slow B Sliding", Pace::Normal},
    {1, "Tutorial2 Slow C Swipe Left", Pace::Freeze, 0.39f, 0.41f},
    {1, "Tutorial2 Slow C Swipe Left", Pace::Normal},
    {1, "Tutorial2 Slow D Swipe Right", Pace::Slow, 0.21f, 0.34f},
    {1, "Tutorial2 Slow D Swipe Right", Pace::Freeze, 0.35f, 0.37f},
    {1, "Tutorial2 Slow D Swipe Right", Pace::Hold, 0.5f, 0.55f},
    {1, "Tutorial2 Slow D Swipe Right", Pace::Normal},
    {1, "Tutorial2 J FreeMove", Pace::NormalTime, 0.5f},
};

/// None leaves the pace as it is.
std::optional<Pace> PaceHere(int tutorial) {
    if (!CurrentTile()) return std::nullopt;
    // Also catches a tile whose name ClearTutorialTile has emptied, which gets a stopped run
    // moving again.
    if ((tutorial != 0 && tutorial != 1) || !CurrentTileName().starts_with("Tutorial")) return Pace::Normal;
    // A frozen run no longer advances this timer, so it stays inside the window and the freeze
    // lasts until the name is cleared.
    const float t = GameData::PlayerTimer;
    for (const PaceRule& rule : PaceRules) {
        if (rule.tutorial == tutorial && rule.from < t && t < rule.to &&
            Strings::Contains(CurrentTileName(), rule.tile))
            return rule.pace;
    }
    return std::nullopt;
}

/// None once the first tutorial allows every move.
std::optional<Direction> AwaitedSwipe() {
    const int section = GameData::tutorialSection;
    // The bounds are checked before the section is used as an index, so the array is never read
    // outside its four entries.
    if (PlayerData::CompletedFirstTutorial || section < 0 || section >= std::ssize(TaughtSwipes)) return std::nullopt;
    return TaughtSwipes[section];
}

void CompleteFirstTutorial(csVeskRun& run) {
    run.IsInvincible = false;
    GameData::CurrentSubTheme = enCellSubTheme::InnerCity;
    run.DestroyAndCreate();
    // From here on AwaitedSwipe returns none, UpdatePermissions goes by the tile's name, and
    // RampUpSpeed begins to count time.
    PlayerData::CompletedFirstTutorial = true;
}

}  // namespace

void GamePlayer::UpdatePermissions() {
    // The head of the chain has no tile to teach on, so a swipe there keeps what the last tile allowed.
    if (!CurrentTile()) return;
    if (!PlayerData::CompletedFirstTutorial) {
        // With nothing awaited, value_or compares the swipe with itself and allows it. With Left
        // awaited, only Left passes.
        const auto allows = [awaited = AwaitedSwipe()](Direction swipe) { return awaited.value_or(swipe) == swipe; };
        canSwipeLeft = allows(Direction::Left);
        canSwipeRight = allows(Direction::Right);
        canJump = allows(Direction::Up);
        canSlide = allows(Direction::Down);
    } else if (CurrentTileName().starts_with("Tut")) {
        // canJump is not touched here and keeps the value it had on the tile before.
        canSwipeLeft = canSwipeRight = canSlide = false;
    } else {
        canSwipeLeft = canSwipeRight = canJump = canSlide = true;
    }
}

void GamePlayer::TakeTutorialStep(Direction swipe) {
    if (CurrentTile()) {
        // Among the pace rules only the swipe-right tiles use Hold, so a swipe to the right is the
        // one that has to release it.
        if (swipe == Direction::Right) HoldForTutorial(false);
        ClearTutorialTile();
    }

    if (CurrentTile() && AwaitedSwipe() == swipe) {
        if (swipe == TaughtSwipes.front()) Analytics::LogEvent("Tutorial_Begin");
        Analytics::LogEvent("Tutorial_Steps", "Step", EnumName(swipe));
        // The last taught swipe finishes the tutorial instead of raising the section. Left, Right
        // and Up take it from 0 to 3, and Down at 3 ends it.
        if (swipe == TaughtSwipes.back()) return CompleteFirstTutorial(*veskRunClass);
        ++GameData::tutorialSection;
    } else if (!PlayerData::CompletedFirstTutorial && GameData::tutorialSection == FreeSection) {
        if (swipe == Direction::Left || swipe == Direction::Right) ++GameData::tutorialSection;
    }
}

void GamePlayer::ClearTutorialTile() {
    // The pacing and the HUD's prompts go by the tile's name, so emptying it lets the run go on.
    const std::string_view name = CurrentTileName();
    // "Tutorial Slow C Swipe Left" ends in "Swipe Left" and is emptied. "Tutorial Slow H
    // DoubleTap" has no listed ending and keeps its name, which TakeTutorialHoverboardStep looks
    // for.
    if (name.starts_with("Tutorial") &&
        std::ranges::any_of(OneMoveEndings, [&](std::string_view ending) { return name.ends_with(ending); })) {
        oldCellName = std::exchange(CurrentTile()->Name, "");
    }
}

// Returns true only during play, on a tutorial tile that teaches the double tap or allows free
// movement. Both events are then sent on each such call.
bool GamePlayer::TakeTutorialHoverboardStep() {
    const std::string_view name = CurrentTileName();
    if (GameData::GameState != GameState::Playing || !name.starts_with("Tut")) return false;
    if (!name.ends_with("DoubleTap") && !name.ends_with("FreeMove")) return false;
    Analytics::LogEvent("Tutorial_Steps", "Step", "Hoverboard");
    Analytics::LogEvent("Tutorial_Complete");
    return true;
}

void GamePlayer::UpdateTutorial() {
    if (const auto pace = PaceHere(veskRunClass->TUTORIAL_SELECTION)) {
        switch (*pace) {
            case Pace::Normal: tutorialMult = 1; break;
            case Pace::Slow: tutorialMult = 0.5f; break;
            // Ends the invincibility and then freezes the run like an ordinary Freeze.
            case Pace::FreezeVulnerable: veskRunClass->IsInvincible = false; [[fallthrough]];
            case Pace::Freeze: tutorialMult = 0; break;
            case Pace::Hold: HoldForTutorial(true); break;
            // Resets only the clock's scale and leaves tutorialMult at its last value.
            case Pace::NormalTime: Time::Scale = 1; break;
        }
    }
    GameData::TutorialSpeed = tutorialMult;
}

// A zero multiplier stops PlayerTimer in Advance, and zero gravity with zero velocity keeps the
// runner at the same height. Both the multiplier and the gravity outlast the tile, so each hold
// needs a release. Releasing does not restore tutorialMult; the next Normal pace does that.
void GamePlayer::HoldForTutorial(bool hold) {
    PlayerUpdateTimeMultiplier = hold ? 0 : 1;
    GameConstants::PlayerJumpGravity = hold ? 0 : NormalJumpGravity;
    if (hold) tutorialMult = playerMovement->m_PlayerJumpVelocity = 0;
}
