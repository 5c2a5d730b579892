/*
 * Shows the player's level, the XP towards the next one and what that level will bring. Show reads
 * it all afresh from the profile and XPManager's table, so changes made while the menu is open do
 * not reach its texts.
 */
#include "missions/xp/XPMenu.h"

#include "menus/stack/NMenuManager.h"
#include "missions/xp/XPProgress.h"
#include "platform/core/Log.h"
#include "platform/net/Analytics.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "profile/PlayerData.h"

void XPMenu::Assemble() {
    const Scenes::Assembly assembly;
    instance = NMenuManager::Manager->XPMenu = Load<XPMenu>("XPMenu");
}

void XPMenu::Bind(const Layout& layout) {
    XPRewardObjects = XPRewardObject::BindCards(layout);
    layout.Bind(XPSlider, "XPSlider");
    layout.Bind(levelText, "levelText");
    layout.Bind(levelProgressText, "levelProgressText");
    layout.Bind(currentMultiText, "currentMultiText");
    layout.Bind(m_NoMoreRewards, "NoMoreRewards");
    layout.OnClick("exitButton", this, &XPMenu::Hide);
}

void XPMenu::Show() {
    Analytics::LogEvent("XP_Screen_Open");
    const int level = PlayerData::CurrentXPRank;
    // Added in 64 bits, so the largest rank cannot overflow.
    const int nextLevel = Saturate(std::int64_t{level} + 1);
    // Null past the last row: at level 24 there is no row 25, so the cards hide and the
    // no-more-rewards note appears.
    const XPManager::Level* next = XPManager::instance->Row(nextLevel);
    Log::Info("PlayerData.CurrentXPRank = {}", level);
    if (next && next->rewardA != XPReward::None) Log::Info("XP Object 1 = {}", static_cast<int>(next->rewardA));
    if (next && next->rewardB != XPReward::None) Log::Info("XP Object 2 = {}", static_cast<int>(next->rewardB));

    // A preview only; paying is left to the level-up popup.
    XPRewardObject::ShowLevel(XPRewardObjects, nextLevel, false);
    m_NoMoreRewards->SetActive(!next);
    currentMultiText->text = fmt::format("x{}", level);
    levelProgressText->text = XPProgress::Label();
    levelText->text = fmt::format("LEVEL {}", level);
    // An earlier fill would otherwise go on writing to the same bar.
    StopAllRoutines();
    StartRoutine(XPProgress::Fill(XPSlider, XPProgress::Share(), 1.2f));
    IMenu::Show();
}
