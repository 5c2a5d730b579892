#include "missions/MissionsScene.h"

#include "menus/pause/MenuPause.h"
#include "menus/stack/NMenuManager.h"
#include "missions/random/MissionDropDown.h"
#include "missions/random/MissionManager.h"
#include "missions/random/MissionMenu.h"
#include "missions/screens/MenuMissions.h"
#include "missions/screens/MenuMissionsComplete.h"
#include "missions/screens/MissionBadges.h"
#include "missions/xp/XPChestClicked.h"
#include "missions/xp/XPFreePopup.h"
#include "missions/xp/XPLevelupPopup.h"
#include "missions/xp/XPManager.h"
#include "missions/xp/XPMenu.h"

void AssembleMissions() {
    const NMenuManager& menus = *NMenuManager::Manager;
    MissionMenu::Assemble();
    MissionDropDown::Assemble();
    MissionManager::Assemble(*menus.m_MenuPause->missionList, *menus.missionMenu->missionList);

    MissionBadges::Assemble();
    MenuMissions::Assemble();
    MenuMissionsComplete::Assemble();

    XPManager::Assemble();
    XPMenu::Assemble();
    XPFreePopup::Assemble();
    XPLevelupPopup::Assemble();
    XPChestClicked::Assemble();
}
