/*
 * Runs the popup that sells a hoverboard for coins or starts a video for one. The count on show is
 * always read from PlayerData: before the panel appears, after a purchase and in each frame while
 * it is open, so boards credited elsewhere turn up without a callback.
 */
#include "menus/shop/HoverboardPopup.h"

#include "menus/dialogs/MessageBox.h"
#include "menus/shop/BoostPrice.h"
#include "menus/stack/NMenuManager.h"
#include "platform/net/Analytics.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "player/audio/GameAudioController.h"
#include "profile/PlayerData.h"
#include "services/adverts/RewardType.h"
#include "services/adverts/VideoRewardHelper.h"

void HoverboardPopup::Assemble() {
    const Scenes::Assembly assembly;
    NMenuManager::Manager->HoverboardPopup = Load<HoverboardPopup>("HoverboardPopup");
}

void HoverboardPopup::Bind(const Layout& layout) {
    layout.Bind(OwnedBoardsAmount, "OwnedBoardsAmount");
    layout.OnClick("CloseBttn", this, &HoverboardPopup::ClosePopup);
    layout.OnClick("BuyCoinsBttn", this, &HoverboardPopup::CoinsForBoard);
    layout.OnClick("BuyVidBttn", this, &HoverboardPopup::WatchVideoForBoard);
}

// A video pays long after its button was pressed.
void HoverboardPopup::FrameStep() {
    if (IsPanelShowing()) UpdateAmount();
}

void HoverboardPopup::UpdateAmount() {
    OwnedBoardsAmount->text = std::to_string(PlayerData::Hoverboard);
}

void HoverboardPopup::Show() {
    // Done before the panel is activated, so that it does not open with an old count.
    UpdateAmount();
    IMenu::Show();
}

void HoverboardPopup::ClosePopup() {
    GameAudioController::PlayMenuBack();
    Hide();
}

void HoverboardPopup::CoinsForBoard() {
    // Exactly 500 coins are enough here and leave 0; with 499 the player gets the message and
    // nothing changes.
    if (PlayerData::Coins < BoostPrice) {
        MessageBox::Show("NOT ENOUGH COINS", "You don't have enough coins to purchase any boards.");
        return;
    }
    GameAudioController::PlayMenuForward();
    PlayerData::Hoverboard += 1;
    PlayerData::Coins -= BoostPrice;
    UpdateAmount();
}

void HoverboardPopup::WatchVideoForBoard() {
    GameAudioController::PlayMenuForward();
    // This only starts the video. No board is added here, and FrameStep picks up the new count
    // once it is credited.
    VideoRewardHelper::Instance()->WatchVideo(RewardType::hoverboardFree);
    Analytics::LogEvent("RewardedVideo", "slot_name", "free_board");
}
