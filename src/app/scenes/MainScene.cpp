#include "app/scenes/GameScenes.h"
#include "platform/scene/Scenes.h"
#include "world/run/RunWorld.h"

namespace {

/// Creation steps, and then start steps, run in this order.
void AssembleMain() {
    // The run: the runner, then the world.
    AssembleRunWorld();

    // The menu stack and the screens of a run.

    // Around a run. The menu stack starts after these, as it shows the main menu.
}

}  // namespace

void GameScenes::RegisterMain() {
    Scenes::Register("main", AssembleMain, RunWorldPreparations());
}
