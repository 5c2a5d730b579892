#pragma once

#include <vector>

#include "platform/scene/Scenes.h"

/// Makes the pools, the track loaders, the portal and the run controller. It must come before the menu stack, whose
/// creation step needs the run controller's.
void AssembleRunWorld();
/// Jobs for the loading screen: they read the models of the first world.
std::vector<Scenes::Job> RunWorldPreparations();
/// Lets obstacle and tile models name the world's components in their extras. Harmless twice.
void RegisterWorldComponents();
