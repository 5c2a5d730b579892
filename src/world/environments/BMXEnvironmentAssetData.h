#pragma once

#include <memory>

#include "platform/scene/Template.h"
#include "world/track/enCellTheme.h"

/// A tile template that is handed out only while its theme is loaded.
class BMXEnvironmentAssetData {
public:
    const enCellTheme Theme;
    const Template Tile;

    /// Makes an entry and adds it to the registry.
    static std::shared_ptr<BMXEnvironmentAssetData> Register(enCellTheme theme, Template tile);
    BMXEnvironmentAssetData(enCellTheme theme, Template tile) : Theme(theme), Tile(std::move(tile)) {}

    /// None, with an error logged, while the entry is not loaded.
    Template ObjectData() const;
    bool IsLoaded() const { return m_Loaded; }
    void Load();
    void Unload() { m_Loaded = false; }

private:
    bool m_Loaded = false;
};
