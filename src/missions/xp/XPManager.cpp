/*
 * Holds the table of levels and moves the profile through it. A change of XP leads to
 * LevelUpCheck, which raises the rank and sets the next target, and then a polling routine opens
 * the level-up popup while anything is owed. What is owed is the gap between CurrentXPRank and
 * ScoreMultiplier, both in the profile, so StartStep can take up popups that are still due. The
 * popup narrows the gap itself as it opens.
 */
#include "missions/xp/XPManager.h"

#include "menus/mainmenu/MenuMain2.h"
#include "menus/shop/NewShopMenu.h"
#include "menus/stack/NMenuManager.h"
#include "menus/topbar/Topbar.h"
#include "missions/xp/XPLevelupPopup.h"
#include "platform/net/Analytics.h"
#include "platform/net/RemoteConfig.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "profile/PlayerData.h"

namespace {

constexpr int TopLevel = 24;
constexpr int FirstTarget = 8;
constexpr int TargetStep = 29;
constexpr float PollSeconds = 0.5f;

struct LevelRewards {
    int level;
    XPReward a, b;
};

using enum XPReward;

constexpr LevelRewards Rewards[] = {
    {2, Hoverboard, None},         {5, None, DeluxeChest}, {7, Hoverboard, None},
    {10, DeluxeChest, Hoverboard}, {12, Hoverboard, None}, {15, None, DeluxeChest},
    {20, SharkBoard, None},        {22, Hoverboard, None}, {24, None, GhostBoard},
};
constexpr XPReward Worlds[] = {Arctic, Aztec, SpookyTown};

// Level 1 is where players begin, so it is never owed, even when the multiplier is still 0.
bool IsPopupOwed() {
    return PlayerData::CurrentXPRank > std::max(PlayerData::ScoreMultiplier.Get(), 1);
}

}  // namespace

void XPManager::Assemble() {
    const Scenes::Assembly assembly;
    SceneObject::Create("XPManager").Add<XPManager>();
}

// Row 0 is a placeholder that makes a level its own index.
XPManager::XPManager() : rewardArray{{0, 0}} {
    // Targets rise evenly: 8 at level 1, 37 at level 2, 675 at level 24.
    for (int level = 1; level <= TopLevel; ++level)
        rewardArray.push_back({FirstTarget + TargetStep * (level - 1), level});
    for (const auto& [level, a, b] : Rewards) {
        rewardArray[level].rewardA = a;
        rewardArray[level].rewardB = b;
    }
}

void XPManager::CreationStep() {
    instance = this;
    PlayerData::LevelUpCheckDue.Connect(this, &XPManager::LevelUpCheck);
}

void XPManager::StartStep() {
    RepairProfile();
    // A world replaces whatever the table had as reward B of its level. Row rejects configured
    // levels outside the table; a 0 lands in the placeholder, which no rank reaches.
    for (int number = 1; const XPReward world : Worlds) {
        const int level = RemoteConfig::GetInt(fmt::format("Environment_Level_Unlock_{}", number++));
        if (Row(level)) rewardArray[level].rewardB = world;
    }
    NMenuManager::Manager->topbar->UpdateXP();
    ShowOwedPopups();
}

const XPManager::Level* XPManager::Row(int level) const {
    return level >= 0 && level <= LastLevel() ? &rewardArray[level] : nullptr;
}

int XPManager::TargetAt(int level) const {
    return rewardArray[std::clamp(level, 1, LastLevel())].targetXP;
}

// Rank 5 with multiplier 3 gives 4, and 5 the next time. Rank 30 with multiplier 24 gives 30 at
// once.
int XPManager::LevelToPay() const {
    const int lastPaid = std::max(PlayerData::ScoreMultiplier.Get(), 1);
    // Levels beyond the table pay nothing, so one popup does for however many of them.
    return IsPopupOwed() && lastPaid < LastLevel() ? lastPaid + 1 : PlayerData::CurrentXPRank.Get();
}

// Also keeps the target above zero, as LevelUpCheck divides by it.
void XPManager::RepairProfile() const {
    const bool fresh = PlayerData::CurrentXPRank < 1;
    if (fresh) PlayerData::CurrentXPRank = 1;
    if (fresh || PlayerData::TargetXP <= 0) PlayerData::TargetXP = TargetAt(PlayerData::CurrentXPRank);
}

// Inside the table each run gains one level, and the write to currentXP brings on the next. With
// 50 XP at level 1, the rank becomes 2 with 42 left against 37, then 3 with 5 left against 66. At
// rank 25, 2000 XP against 675 gains 2 levels at once and leaves 650.
void XPManager::LevelUpCheck() {
    RepairProfile();
    const int xp = PlayerData::currentXP;
    const int target = PlayerData::TargetXP;
    if (xp < target) return;

    // Beyond the table the target no longer changes, so any number of levels is one step.
    const int gained = PlayerData::CurrentXPRank > LastLevel() && target == TargetAt(LastLevel()) ? xp / target : 1;
    PlayerData::CurrentXPRank += gained;
    Analytics::LogEvent(fmt::format("Level_Up_{}", PlayerData::CurrentXPRank));
    // The target goes first, since writing the overflow runs this check again.
    PlayerData::TargetXP = TargetAt(PlayerData::CurrentXPRank);
    PlayerData::currentXP = xp - gained * target;
    ShowOwedPopups();
}

void XPManager::ShowOwedPopups() {
    // Nested level-ups all arrive here; one running routine serves them all.
    if (!m_Popups.IsRunning()) m_Popups = StartRoutine(WaitUntilMainMenu());
}

Routine XPManager::WaitUntilMainMenu() {
    // Each `continue` still waits half a second before looking again. The loop ends because
    // showing the popup raises the multiplier.
    for (; IsPopupOwed(); co_await Seconds(PollSeconds)) {
        const NMenuManager& menus = *NMenuManager::Manager;
        const bool inShop = menus.m_MenuShop->IsPanelShowing();
        if ((!inShop && !menus.m_MenuMain2->IsPanelShowing()) || menus.XPLevelUp->IsPanelShowing()) continue;
        if (menus.IsTopCoveredByPrize()) continue;
        if (inShop) menus.m_MenuShop->Show();
        menus.XPLevelUp->Show();
    }
}
