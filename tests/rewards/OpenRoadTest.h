#pragma once

#include <filesystem>

#include "driver/GameTest.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"

/// The real game on the journeys' open road: the middle lane is clear and has a power-up slot in every tile, and the
/// left lane ends the run.
class OpenRoadTest : public GameTest {
protected:
    OpenRoadTest() { Resources::Redirect("JSON/LevelData", Resources::SourcePath("../tests/journeys/open-road")); }

    /// Has everything read the store afresh, as at the next start.
    static void ReloadScene() {
        Scenes::Load("main");
        RunFrames(5);
    }
    /// What remote-config.json holds at the launch.
    void SetRemoteValues(std::string_view json) const { Files::Write(DataFolder() / "remote-config.json", json); }
};
