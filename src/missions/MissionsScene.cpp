#include "missions/MissionsScene.h"

#include "menus/stack/NMenuManager.h"
#include "missions/random/MissionManager.h"
#include "missions/screens/MenuMissionsComplete.h"
#include "missions/screens/MissionMenu.h"
#include "missions/xp/XPFreePopup.h"
#include "missions/xp/XPLevelupPopup.h"
#include "missions/xp/XPManager.h"
#include "missions/xp/XPMenu.h"
#include "platform/scene/SceneObject.h"

void AssembleMissions() {
    // TODO(missions): each feature assembles itself; these only stand in for them.
    SceneObject& host = SceneObject::Create("Missions");
    NMenuManager& menus = *NMenuManager::Manager;
    const auto blank = [&]<class Menu>(Handle<Menu>& menu) {
        menu = &host.Add<Menu>();
        menu->Panel = &SceneObject::Create("Panel", &host);
        menu->Panel->SetActive(false);
    };
    blank(menus.missionMenu);
    blank(menus.m_MissionComplete);
    blank(menus.XPMenu);
    blank(menus.XPFreePopup);
    blank(menus.XPLevelUp);
    MissionManager::instance = &host.Add<MissionManager>();
    XPManager::instance = &host.Add<XPManager>();
}
