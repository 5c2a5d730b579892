/*
 * Keeps the process-wide list of tile entries and decides which theme's entries are loaded.
 * Environments fill AssetData through Create, and must do so before LoadEnvironment, which marks
 * only the entries that are already in the list. A change of theme unloads the old entries, loads
 * the new ones and releases the models that no kept world shares.
 */
#include "world/environments/BMXEnvironmentManager.h"

#include <set>

#include "foundation/scene/PoolingManager.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "world/environments/FernwayRunEnvironment.h"
#include "world/run/csVeskRun.h"

BMXEnvironmentManager& BMXEnvironmentManager::Instance() {
    static BMXEnvironmentManager instance;
    return instance;
}

void BMXEnvironmentManager::Initialise() {
    // Without a run controller nothing is marked as done, so a later call can still register the
    // tiles.
    if (m_HasInitialised || !csVeskRun::Instance) return;
    m_HasInitialised = true;
    for (FernwayRunEnvironment* environment : csVeskRun::Instance->environments) environment->Create();
}

void BMXEnvironmentManager::CreateAssets() {
    AssetData.clear();
    // New entries start unloaded, so the next LoadEnvironment must not return early for an
    // unchanged theme.
    m_HasLoadedTheme = false;
    csVeskRun::Instance->environment->Create();
}

void BMXEnvironmentManager::LoadEnvironment(enCellTheme theme) {
    // Comes before the early return, so other worlds' models are released even when the theme is
    // already loaded.
    ReleaseWorldsExcept({theme});
    if (m_HasLoadedTheme && m_CurrentTheme == theme) return;
    if (m_HasLoadedTheme) UnloadEnvironment(m_CurrentTheme);
    m_HasLoadedTheme = true;
    m_CurrentTheme = theme;
    for (const auto& entry : AssetData) {
        if (entry->Theme == theme) entry->Load();
    }
}

void BMXEnvironmentManager::ReleaseWorldsExcept(std::initializer_list<enCellTheme> kept) const {
    if (!csVeskRun::Instance) return;
    std::set<const FernwayRunEnvironment*> keptWorlds;
    std::set<int> keptModels;
    for (const enCellTheme theme : kept) {
        const FernwayRunEnvironment* world = csVeskRun::Instance->SelectTransition(theme);
        if (!world) continue;
        keptWorlds.insert(world);
        // Worlds can share a model; its id here keeps it from being released along with a world
        // that goes.
        for (const Template& model : world->Templates()) keptModels.insert(model.Id());
    }
    for (const FernwayRunEnvironment* world : csVeskRun::Instance->environments) {
        if (!world || keptWorlds.contains(world)) continue;
        for (const Template& model : world->Templates()) {
            if (keptModels.contains(model.Id())) continue;
            // The pool's idle copies would keep the meshes alive.
            PoolingManager::DestroyFreeCopies(model);
            model.Release();
        }
    }
}

void BMXEnvironmentManager::UnloadEnvironment(enCellTheme theme) {
    Log::Info("UNLOADING ENVIRONMENT: {}", EnumName(theme));
    m_HasLoadedTheme = false;
    for (const auto& entry : AssetData) {
        if (entry->Theme == theme) entry->Unload();
    }
}
