/*
 * Makes the "editor" scene loadable by that name, with TSMain::Assemble to build it.
 */
#include "app/scenes/GameScenes.h"
#include "editor/main/TSMain.h"
#include "platform/scene/Scenes.h"

void GameScenes::RegisterEditor() {
    Scenes::Register("editor", TSMain::Assemble);
}
