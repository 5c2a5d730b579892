#include "app/scenes/GameScenes.h"
#include "platform/scene/Scenes.h"

namespace {

/// Creation steps, and then start steps, run in this order.
void AssembleMain() {
    // The profile's catalogues and the pools.

    // The run: the runner, then the world.

    // The menu stack and the screens of a run.

    // Around a run. The menu stack starts after these, as it shows the main menu.
}

}  // namespace

void GameScenes::RegisterMain() {
    Scenes::Register("main", AssembleMain);
}
