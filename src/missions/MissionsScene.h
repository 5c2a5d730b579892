#pragma once

/// Adds the missions' managers and screens to the main scene. The menu stack must have been assembled.
void AssembleMissions();
