#pragma once

#include "platform/core/Signal.h"
#include "world/track/enCellSubTheme.h"

class FernwayRunEnvironment;

/// All that the game knows of the track editor: the values of a play test, and two ways to call back.
class PlayTest {
public:
    /// Where the editor leaves the documents under test, in QLFile.
    static constexpr const char* TilesPath = "tempeditorfile_tiles.json";
    static constexpr const char* SegmentsPath = "tempeditorfile_segments.json";

    static inline bool IsInTestingMode = false;
    /// None stands for the first environment.
    static inline FernwayRunEnvironment* testEnvironment = nullptr;
    static inline enCellSubTheme testSubTheme = enCellSubTheme::InnerCity;
    /// Replaces the run speed; it starts at the slowest.
    static float TestingSpeed;

    /// Raised at every sub-step of the runner, so that the editor can read its hotkeys.
    static inline Signal<> UpdateGrid;
    /// Raised by the "=" key, once the run has been wound up.
    static inline Signal<> ReturnToEditor;
};
