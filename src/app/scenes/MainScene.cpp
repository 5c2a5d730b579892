/*
 * Builds the "main" scene from the assemblies of its parts, and registers it together with the
 * preparations of the run world.
 */
#include "app/scenes/GameScenes.h"
#include "menus/MenusScene.h"
#include "menus/stack/NMenuManager.h"
#include "missions/MissionsScene.h"
#include "platform/scene/Scenes.h"
#include "player/PlayerScene.h"
#include "rewards/RewardsScene.h"
#include "services/ServicesScene.h"
#include "world/run/RunWorld.h"

namespace {

/// Creation steps, and then start steps, run in this order.
void AssembleMain() {
    // Held until the function returns, so it spans every call below.
    const Scenes::Assembly assembly;
    AssemblePlayer();
    AssembleRunWorld();
    AssembleMenus();
    AssembleMissions();
    AssembleRewards();
    AssembleServices();
    NMenuManager::StartLast();
}

}  // namespace

void GameScenes::RegisterMain() {
    Scenes::Register("main", AssembleMain, RunWorldPreparations());
}
