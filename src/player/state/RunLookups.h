#pragma once

#include <span>
#include <string_view>

class MenuPlay;
struct QLTile;

/// The HUD of the main scene.
MenuPlay& Hud();
/// The tile that the runner is on; none without a cell, and on the cell that heads a chain.
QLTile* CurrentTile();
/// Empty without a tile.
std::string_view CurrentTileName();
/// The entry for an upgrade level, which may be any stored number.
float LengthForLevel(std::span<const float> lengths, int level);
