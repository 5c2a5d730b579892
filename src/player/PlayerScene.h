#pragma once

/// Makes the main camera, sound, input, the model registry and the runner.
void AssemblePlayer();
