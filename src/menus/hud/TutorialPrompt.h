#pragma once

#include <optional>
#include <string_view>

/// What the HUD tells a learner at one moment. The default one shows nothing.
struct TutorialPrompt {
    enum class Arrow { None, Left, Right, Up, Down };

    bool isShown = false;
    /// None keeps the text that is there.
    std::optional<std::string_view> text;
    Arrow arrow = Arrow::None;
    /// Where on its tile the runner waits for the swipe.
    std::optional<float> stoppedTime;

    /// The quick tutorial asks for one swipe in each of its first four sections.
    static TutorialPrompt ForSection(int section);
    /// The two tutorial tracks, 0 and 1, go by the tile's name, how far along it the runner is, and the runner's x.
    static TutorialPrompt ForTile(int track, std::string_view tileName, float along, float x);
};
