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
    if (m_HasInitialised || !csVeskRun::Instance) return;
    m_HasInitialised = true;
    for (FernwayRunEnvironment* environment : csVeskRun::Instance->environments) environment->Create();
}

void BMXEnvironmentManager::CreateAssets() {
    AssetData.clear();
    m_HasLoadedTheme = false;
    csVeskRun::Instance->environment->Create();
}

void BMXEnvironmentManager::LoadEnvironment(enCellTheme theme) {
    if (m_HasLoadedTheme && m_CurrentTheme == theme) return;
    if (m_HasLoadedTheme) UnloadEnvironment(m_CurrentTheme);
    m_HasLoadedTheme = true;
    m_CurrentTheme = theme;
    for (const auto& entry : AssetData) {
        if (entry->Theme == theme) entry->Load();
    }
    ReleaseOtherWorlds(theme);
}

void BMXEnvironmentManager::ReleaseOtherWorlds(enCellTheme kept) const {
    if (!csVeskRun::Instance) return;
    const auto* keptWorld = csVeskRun::Instance->SelectTransition(kept);
    std::set<int> keptModels;
    if (keptWorld) {
        for (const Template& model : keptWorld->Templates()) keptModels.insert(model.Id());
    }
    for (const FernwayRunEnvironment* world : csVeskRun::Instance->environments) {
        if (!world || world == keptWorld) continue;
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
