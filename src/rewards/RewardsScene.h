#pragma once

/// Adds the rewards' managers and screens to the main scene. The menu stack must have been assembled.
void AssembleRewards();
