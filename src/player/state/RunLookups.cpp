/*
 * Finds what other code often needs during a run, from the menu manager and the runner's current
 * cell.
 */
#include "player/state/RunLookups.h"

#include "menus/hud/MenuPlay.h"
#include "menus/stack/NMenuManager.h"
#include "player/state/GameData.h"
#include "world/documents/QLTile.h"
#include "world/track/stCell.h"

MenuPlay& Hud() {
    // Both pointers must be set by now, as neither is tested.
    return *NMenuManager::Manager->m_MenuPlay;
}

QLTile* CurrentTile() {
    return GameData::PlayerCurrentCell ? GameData::PlayerCurrentCell->TileDefinition.get() : nullptr;
}

std::string_view CurrentTileName() {
    return CurrentTile() ? std::string_view(CurrentTile()->Name) : std::string_view();
}

float LengthForLevel(std::span<const float> lengths, int level) {
    // With 8 lengths, level -2 reads entry 0 and level 12 reads entry 7. The table must not be
    // empty.
    return lengths[std::clamp(level, 0, static_cast<int>(lengths.size()) - 1)];
}
