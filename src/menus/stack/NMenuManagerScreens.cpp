/*
 * Turns each request for a screen into a stack operation, mostly a plain PushMenu, which hides the
 * current top and ignores a screen that is already there. Settings and the consent form are shown
 * directly and never enter the stack, so Top() stays the same while they are open. Requests for
 * free rewards go through OfferVideo, which asks in a dialog first and starts the video once the
 * player agrees.
 */
#include "menus/dialogs/MessageBox.h"
#include "menus/endofrun/MenuEndOfLevel.h"
#include "menus/hud/MenuPlay.h"
#include "menus/mainmenu/MenuMain2.h"
#include "menus/pause/MenuPause.h"
#include "menus/select/MenuCharacterSelect.h"
#include "menus/settings/MenuOptions.h"
#include "menus/shop/NewShopMenu.h"
#include "menus/stack/NMenuManager.h"
#include "missions/random/MissionMenu.h"
#include "missions/screens/MenuMissionsComplete.h"
#include "platform/core/Log.h"
#include "platform/net/Analytics.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Ui.h"
#include "rewards/login/MenuDailyLogin.h"
#include "rewards/offers/MenuDaredevilPopup.h"
#include "rewards/revive/MenuResurrection.h"
#include "rewards/shopping/ShoppingListMenu.h"
#include "rewards/videos/FreeCharacterMenu.h"
#include "rewards/wheel/MenuWheelSpin.h"
#include "rewards/wordhunt/MenuDailyTask.h"
#include "services/adverts/RewardType.h"
#include "services/adverts/VideoRewardHelper.h"
#include "services/consent/QLConsentForm.h"
#include "services/leaderboards/LeaderboardMenu.h"
#include "services/leaderboards/MenuHighScore.h"
#include "services/moregames/KelpieMoreGamesManager.h"

namespace {

/// `slot` names the offer in the analytics; an offer without one is not logged.
void OfferVideo(std::string_view prize, RewardType reward, std::string slot = {}) {
    // An offer made while another dialog is open is dropped, not queued.
    if (MessageBox::IsShowingDialog()) return;
    // Reward and slot are captured by value, so the answer does not depend on locals of this call.
    const auto onAnswer = [reward, slot = std::move(slot)](MsgBoxResponse response) {
        if (response != MsgBoxResponse::Yes) return;
        VideoRewardHelper::Instance()->WatchVideo(reward);
        if (!slot.empty()) Analytics::LogEvent("RewardedVideo", "slot_name", slot);
    };
    MessageBox::Show("Are You Sure? ", fmt::format("Do you want to watch a video for {}", prize), MsgBoxType::YesNoAd,
                     onAnswer);
}

}  // namespace

void NMenuManager::DisplayMainMenu() {
    PushMenu(m_MenuMain2);
}

void NMenuManager::DisplaySettingsMenu() {
    // Because it is not pushed, the back key reaches it through CloseOverlay, and closing it pops
    // nothing.
    m_MenuSettings->Show();
}

void NMenuManager::HideSettingsMenu() {
    m_MenuSettings->Hide();
}

void NMenuManager::DisplayDailyTaskMenu() {
    PushMenu(m_MenuDailyTask);
}

void NMenuManager::DisplayLevelEndMenu() {
    PushMenu(m_MenuDeath2);
}

void NMenuManager::DisplayMissionsMenu() {
    PushMenu(missionMenu);
}

void NMenuManager::DisplayPauseMenu() {
    if (m_MenuResurrection->IsPanelShowing()) return;
    // The countdown label being active is what marks a resume in progress; pausing then would put
    // the pause screen over a running countdown.
    if (m_MenuPlay->ResumeCountdownLabel->Object().IsActiveSelf()) return;
    PushMenu(m_MenuPause);
}

void NMenuManager::DisplayPlayMenu() {
    PushMenu(m_MenuPlay);
}

// The last two parameters are ignored. Passing 2 offers the coins video and 1 the gem video; any
// other number, not just `neither`, opens the shop.
void NMenuManager::DisplayShopMenu(int coinOrGem, const std::string&, const std::function<void()>&) {
    Log::Info("DisplayShopMenu");
    if (coinOrGem == coin) {
        OfferVideo("1000 coins", RewardType::basicCoins, "free_coins");
    } else if (coinOrGem == gem) {
        OfferVideo("a free gem", RewardType::basicGem, "free_gems");
    } else {
        PushMenu(m_MenuShop);
    }
}

void NMenuManager::DisplayCharacterSelect() {
    PushMenu(m_MenuCharacterSelect);
}

void NMenuManager::DisplayFreeCoinsGemsMenu() {
    // No slot is passed, so an accepted offer starts the video without an analytics event.
    OfferVideo("a mystery card", RewardType::basicBounus);
}

void NMenuManager::DisplayMissionCompleteMenu(bool gotMysteryBox) {
    // With `gotMysteryBox` the screen takes its place on the stack unseen. It appears when a pop
    // that shows the next menu uncovers it.
    ReplaceTop(m_MissionComplete, gotMysteryBox);
}

void NMenuManager::DisplayMenuHighScore(bool gotMysteryBox) {
    ReplaceTop(m_MenuHighScore, gotMysteryBox);
}

void NMenuManager::DisplayDaredevilPopup(bool hide) {
    // True takes the push that does not hide the top screen, whatever the parameter's name
    // suggests.
    if (hide) {
        PushMenuNoHide(m_DaredevilPopup);
    } else {
        PushMenu(m_DaredevilPopup);
    }
}

void NMenuManager::DisplayMenuWheelSpin() {
    // Both are hidden without being popped, so their entries stay on the stack. PushMenu alone
    // would hide just the top one, and either could still be visible beneath it.
    m_MenuShop->Hide();
    m_MenuCharacterSelect->Hide();
    PushMenu(m_MenuWheelSpin);
}

void NMenuManager::DisplayLeaderboard() {
    PushMenu(leaderboardMenu);
}

void NMenuManager::DisplayConsentForm() {
    m_ConsentForm->ShowConsentForm();
}

void NMenuManager::HideConsentForm() {
    m_ConsentForm->Hide();
}

void NMenuManager::DisplayDailyLoginMenu() {
    PushMenu(m_DailyLogin);
}

void NMenuManager::DisplayMoreGames() {
    PushMenu(m_MoreGames);
}

void NMenuManager::DisplayShoppingList() {
    PushMenu(shoppingListMenu);
}

void NMenuManager::DisplayFreeCharMenu() {
    PushMenu(freeCharMenu);
}

void NMenuManager::OpenResurrectionMenu() {
    // While this panel shows, DisplayPauseMenu refuses to open.
    PushMenu(m_MenuResurrection);
}
