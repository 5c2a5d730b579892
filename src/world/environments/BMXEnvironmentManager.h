#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "world/environments/BMXEnvironmentAssetData.h"

/// The registry of tile templates. One theme is loaded at a time.
class BMXEnvironmentManager {
public:
    std::vector<std::shared_ptr<BMXEnvironmentAssetData>> AssetData;

    static BMXEnvironmentManager& Instance();

    /// Registers the tiles of the run controller's environments, once per process.
    void Initialise();
    /// Starts the registry afresh with the current environment only.
    void CreateAssets();
    /// Unloads any other theme first, and lets go of the other worlds' models.
    void LoadEnvironment(enCellTheme theme);
    void UnloadEnvironment(enCellTheme theme);
    /// Lets go of the models of every world but these, which a world that is left or a portal not taken needs no
    /// more. Their idle copies go too; the next use reads them again.
    void ReleaseWorldsExcept(std::initializer_list<enCellTheme> kept) const;

private:
    bool m_HasInitialised = false;
    bool m_HasLoadedTheme = false;
    enCellTheme m_CurrentTheme = enCellTheme::Islands;
};
