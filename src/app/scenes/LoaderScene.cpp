/*
 * Ties the name "preloader" to LoadGame::Assemble, which builds that scene.
 */
#include "app/scenes/GameScenes.h"
#include "platform/scene/Scenes.h"
#include "services/loader/LoadGame.h"

void GameScenes::RegisterLoader() {
    Scenes::Register("preloader", LoadGame::Assemble);
}
