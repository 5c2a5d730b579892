/*
 * Prepares and starts the game for a test: the profile and the track are set first, and a launch
 * returns once a script has seen the main scene.
 */
#include "driver/GameTest.h"

#include "app/CommandLine.h"
#include "app/scenes/GameScenes.h"
#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"

void GameTest::Launch() {
    GameScenes::Launch({});
    Play("until scene = main\nwait 0.1");
}

void GameTest::LaunchAsRegular() {
    Play("give regular");
    Launch();
}

void GameTest::UseTrack(std::string_view tiles, std::string_view segments) {
    const auto folder = DataFolder() / "tracks";
    Files::Write(folder / "ServerData_Tiles.json", tiles);
    Files::Write(folder / "ServerData_Segments.json", segments);
    // Only reads after this call find the files in the folder.
    Resources::Redirect("JSON/LevelData", folder);
}
