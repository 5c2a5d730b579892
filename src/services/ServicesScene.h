#pragma once

/// Adds the services' managers and screens to the main scene. The menu stack must have been assembled.
void AssembleServices();
