/*
 * Assembles the mission, achievement and experience parts of the scene in dependency order. It
 * first connects profile signals to achievement progress, then builds the screens and managers.
 * NMenuManager::Manager must be set and its pause screen entered beforehand.
 */
#include "missions/MissionsScene.h"

#include "menus/pause/MenuPause.h"
#include "menus/stack/NMenuManager.h"
#include "missions/achievements/Achievements.h"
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
#include "platform/core/EnumNames.h"
#include "platform/scene/Scenes.h"
#include "profile/PlayerData.h"
#include "profile/Tokens.h"

namespace {

/// The profile lies below the missions, so it reports what counts for achievements through signals.
void FeedAchievementsFromProfile() {
    const SceneObject* feed = &SceneObject::Create("AchievementFeed");
    PlayerData::CoinsSpent.Connect(feed, [](int amount) {
        Achievements::AddProgressToAchievements(AchievementType::SpendCoins, static_cast<float>(amount));
    });
    // The name must match an AchievementType, since value() is taken without a check. Each signal
    // counts as one step of progress.
    Tokens::AchievementEarned.Connect(feed, [](std::string_view name) {
        Achievements::AddProgressToAchievements(ParseEnum<AchievementType>(name).value(), 1);
    });
}

}  // namespace

void AssembleMissions() {
    const Scenes::Assembly assembly;
    FeedAchievementsFromProfile();

    const NMenuManager& menus = *NMenuManager::Manager;
    MissionMenu::Assemble();
    MissionDropDown::Assemble();
    // Dereferences the pause screen and the mission menu for their lists, so both must be in the
    // manager's directory by now. That is why MissionMenu is assembled first.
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
