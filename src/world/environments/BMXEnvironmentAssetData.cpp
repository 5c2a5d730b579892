/*
 * Ties a template to its theme and gates access to it: Register puts the entry in the manager's
 * list, and ObjectData hands the template out only between a Load and the next Unload.
 */
#include "world/environments/BMXEnvironmentAssetData.h"

#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "world/environments/BMXEnvironmentManager.h"

std::shared_ptr<BMXEnvironmentAssetData> BMXEnvironmentAssetData::Register(enCellTheme theme, Template tile) {
    auto entry = std::make_shared<BMXEnvironmentAssetData>(theme, std::move(tile));
    BMXEnvironmentManager::Instance().AssetData.push_back(entry);
    return entry;
}

Template BMXEnvironmentAssetData::ObjectData() const {
    if (m_Loaded) return Tile;
    Log::Error("BMXEnvironmentAssetData: the tile \"{}\" of {} is not loaded", Tile.Name(), EnumName(Theme));
    return {};
}

void BMXEnvironmentAssetData::Load() {
    // An entry without a template never counts as loaded, so ObjectData keeps answering none for
    // it.
    m_Loaded = static_cast<bool>(Tile);
    if (!m_Loaded) Log::Error("BMXEnvironmentAssetData: a tile of {} has no template", EnumName(Theme));
}
