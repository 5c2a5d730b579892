#pragma once

/// Makes the menu stack, the dialog, the top bar and the screens around a run. Other features assemble their screens
/// after this, and NMenuManager::StartLast ends the scene.
void AssembleMenus();
