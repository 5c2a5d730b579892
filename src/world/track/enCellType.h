#pragma once

/// What a cell is, which decides its model.
enum class enCellType { StartTile, RunA, RunB, RunC, RunD, AreaTransition, TutorialEnd, Home, Resurect };
