/*
 * Turns a place in a tutorial into the prompt that the HUD should show, from constant tables and
 * without keeping state between calls. ForSection picks an arrow by index, while ForTile matches
 * the tile's name against the cues and then tests the runner's position. Both build a swipe prompt
 * through AskFor, which takes text and arrow from one value. Away from a cue, ForTile either
 * clears the panel or leaves its text alone.
 */
#include "menus/hud/TutorialPrompt.h"

#include <array>
#include <limits>

#include "platform/core/Strings.h"

namespace {

using Arrow = TutorialPrompt::Arrow;

/// Prompts for a swipe strictly between two points of a tile.
struct Cue {
    std::string_view lesson;
    float from, to;
    Arrow arrow;
    float stoppedTime;
    /// On the second track the panel stays as it is here.
    bool firstTrackOnly = false;
    float leastX = std::numeric_limits<float>::lowest();
};

/// Its prompt stays up outside its stretch of the tile.
constexpr std::string_view LingeringLesson = "C Swipe Left";

// The first row that fits by name and stretch wins. Stretches leave out their ends, so at exactly
// 0.45 "D Swipe Right" has no cue and the panel clears.
constexpr Cue Cues[] = {
    {"A Jumping", 0.35f, 0.45f, Arrow::Up, 0.42f},
    {"B Sliding", 0.35f, 0.45f, Arrow::Down, 0.4f},
    {LingeringLesson, 0.25f, 0.4f, Arrow::Left, 0.35f},
    {"D Swipe Right", 0.1f, 0.15f, Arrow::Right, 0.1f, true},
    {"D Swipe Right", 0.34f, 0.45f, Arrow::Up, 0.34f},
    {"D Swipe Right", 0.45f, 0.55f, Arrow::Right, 0.5f},
    {"G Jumping", 0.25f, 0.45f, Arrow::Left, 0.4f, true, 1.1f},
};

/// By Arrow.
constexpr std::array<std::string_view, 5> Texts{"", "Swipe Left!", "Swipe Right!", "Swipe Up To Jump!",
                                                "Swipe Down To Slide!"};
constexpr std::array SectionArrows{Arrow::Left, Arrow::Right, Arrow::Up, Arrow::Down};

constexpr TutorialPrompt Cleared{false, "", Arrow::None, {}};
constexpr TutorialPrompt Unchanged{true, {}, Arrow::None, {}};

// Texts is indexed by the enum's value, so both must keep the same order.
TutorialPrompt AskFor(Arrow arrow, std::optional<float> stoppedTime = {}) {
    return {true, Texts[static_cast<size_t>(arrow)], arrow, stoppedTime};
}

}  // namespace

TutorialPrompt TutorialPrompt::ForSection(int section) {
    return AskFor(section >= 0 && section < std::ssize(SectionArrows) ? SectionArrows[section] : Arrow::None);
}

TutorialPrompt TutorialPrompt::ForTile(int track, std::string_view tileName, float along, float x) {
    if (!tileName.starts_with("Tutorial")) return Cleared;
    if (tileName.ends_with("Introduction")) return {true, "Bike Time!", Arrow::None, {}};

    TutorialPrompt outside = Unchanged;
    for (const Cue& cue : Cues) {
        // Track 0 looks for "Tutorial Slow A Jumping", another track for "Tutorial2 Slow A
        // Jumping".
        if (!Strings::Contains(tileName, fmt::format("Tutorial{} Slow {}", track == 0 ? "" : "2", cue.lesson)))
            continue;
        if (cue.from < along && along < cue.to && x >= cue.leastX) {
            return cue.firstTrackOnly && track != 0 ? Unchanged : AskFor(cue.arrow, cue.stoppedTime);
        }
        // A tile without a cue skips this line and so leaves the panel as it is.
        if (cue.lesson != LingeringLesson) outside = Cleared;
    }
    return outside;
}
