#pragma once

#include <string>
#include <string_view>

#include "driver/GameTest.h"
#include "player/runner/GamePlayer.h"
#include "player/state/GameData.h"
#include "world/documents/QLTile.h"
#include "world/run/csVeskRun.h"

/// The real game on a small track of the test's own.
class RunTest : public GameTest {
protected:
    /// `fields` are further members of the entry, as JSON.
    void AddTile(std::string_view name, std::string_view fields = "", std::string_view type = "RunA");
    /// To every world. `tiles` are names, separated by commas.
    void AddSegment(std::string_view location, std::string_view tiles, std::string_view fields = "");
    /// Launches on what has been added, as a regular player, and stays on the main menu.
    void LaunchTrack();
    /// The same on a track that repeats one tile, named "Tile", for ever.
    void LaunchRepeating(std::string_view fields = "");
    /// Starts a run and waits for the opening shot to end.
    static void StartRun();
    /// Runs until the runner is on the cell after its present one.
    static void RunToNextCell();

    static csVeskRun& Run() { return *csVeskRun::Instance; }
    static GamePlayer& Runner() { return *GamePlayer::m_GamePlayer; }
    static stCell& Cell(size_t index) { return *Run().m_cells.at(index); }
    /// A cell of this tile, off the chain and not yet filled.
    static std::shared_ptr<stCell> LooseCell(const std::string& tile, enCellDir direction = enCellDir::North);

private:
    std::string m_Tiles, m_Segments;
};

testing::AssertionResult IsAt(Vec3 actual, Vec3 expected, float tolerance = 0.001f);
