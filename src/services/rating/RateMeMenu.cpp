/*
 * Leads the player through two question screens on one panel and logs each step. A Yes on the
 * first pays gems and brings up the second; a Yes there opens the store page. A No on either
 * closes the panel under a step name of its own. Only one of the two holders is active at a time,
 * and Decline relies on that to tell which screen is up.
 */
#include "services/rating/RateMeMenu.h"

#include "menus/dialogs/MessageBox.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/net/Analytics.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Ui.h"
#include "player/audio/GameAudioController.h"
#include "profile/PlayerData.h"
#include "profile/QLAppConstants.h"

namespace {

constexpr int ThankYouGems = 5;

void LogStep(const char* step) {
    Analytics::LogEvent("Rate_Me", step, 1);
}

}  // namespace

void RateMeMenu::Assemble() {
    const Scenes::Assembly assembly;
    const Layout layout = Layout::Load("RateMeMenu");
    auto& menu = layout.Root().Add<RateMeMenu>();
    layout.Bind(menu.Panel, "Panel");
    layout.Bind(menu.firstHolder, "firstHolder");
    layout.Bind(menu.secondHolder, "secondHolder");
    layout.OnClick("yesFirst", &menu, &RateMeMenu::ShowSecondScreen);
    layout.OnClick("noFirst", &menu, &RateMeMenu::CloseRateMeFirst);
    layout.OnClick("yesSecond", &menu, &RateMeMenu::ConfirmRating);
    layout.OnClick("noSecond", &menu, &RateMeMenu::CloseRateMeSecond);
}

bool RateMeMenu::IsShowing() const {
    return Panel->IsActiveSelf();
}

void RateMeMenu::ShowScreen(bool first) {
    firstHolder->SetActive(first);
    secondHolder->SetActive(!first);
}

// Starts at the first screen again, whichever one was up when the panel last closed.
void RateMeMenu::ShowRateMePanel() {
    Panel->SetActive(true);
    GameAudioController::PlayPickupLetter();
    ShowScreen(true);
    LogStep("Shown");
}

void RateMeMenu::ShowSecondScreen() {
    GameAudioController::PlayMenuForward();
    ShowScreen(false);
    LogStep("Second_Screen_Shown");
    // The gems are added as the second screen appears, so a player with 20 has 25 before giving
    // the next answer.
    PlayerData::Gems += ThankYouGems;
}

void RateMeMenu::ConfirmRating() {
    GameAudioController::PlayMenuForward();
    // The panel goes first, so it is already gone when the player returns from the store or reads
    // the message box.
    Panel->SetActive(false);
    // No URL comes back when the host is not set; the player then gets a message in place of the
    // page.
    if (const auto page =
            Settings::Url("storeHost", fmt::format("/store/apps/details?id={}", QLAppConstants::AndroidPackageName))) {
        Application::OpenUrl(*page);
    } else {
        Log::Info("RateMeMenu: \"storeHost\" is not set, so there is no page to open");
        MessageBox::Show("Not Available", "This copy of the game has no store page to show.");
    }
    // Logged for the Yes itself, whether or not a page could be opened.
    LogStep("User_Rated");
}

void RateMeMenu::Decline() {
    // Looks at the holder and not at the Panel, so it closes and logs even when nothing is
    // showing; IsShowing tells the caller beforehand.
    firstHolder->IsActiveSelf() ? CloseRateMeFirst() : CloseRateMeSecond();
}

void RateMeMenu::Close(const char* step) {
    Panel->SetActive(false);
    GameAudioController::PlayMenuBack();
    LogStep(step);
}
