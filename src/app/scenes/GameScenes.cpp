#include "app/scenes/GameScenes.h"

#include "app/CommandLine.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Resources.h"

void GameScenes::Launch(const CommandLine& line) {
    if (!line.tracks.empty()) Resources::Redirect("JSON/LevelData", line.tracks);
    RegisterLoader();
    RegisterMain();
    RegisterEditor();
    Scenes::Load(line.editor ? "editor" : "preloader");
}
