#include "world/environments/BMXEnvironmentManager.h"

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
}

void BMXEnvironmentManager::UnloadEnvironment(enCellTheme theme) {
    Log::Info("UNLOADING ENVIRONMENT: {}", EnumName(theme));
    m_HasLoadedTheme = false;
    for (const auto& entry : AssetData) {
        if (entry->Theme == theme) entry->Unload();
    }
}
