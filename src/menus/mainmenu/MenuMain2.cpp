/*
 * Drives the main menu: Bind connects the buttons and places two chest models in the world, Show
 * brings the screen up to date with the profile, and the handlers that open another screen go
 * through NMenuManager. Show also creates the hero, guarded by createdCharacter, which Hide
 * resets, so the two work as a pair. What a player sees depends on the chest tutorial, and
 * ShowUnlockedFeatures applies that choice. The manager and csVeskRun must exist before this menu
 * is shown.
 */
#include "menus/mainmenu/MenuMain2.h"

#include "menus/dialogs/MessageBox.h"
#include "menus/shop/HoverboardPopup.h"
#include "menus/stack/NMenuManager.h"
#include "platform/core/Clock.h"
#include "platform/device/Application.h"
#include "platform/net/Analytics.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Ui.h"
#include "player/audio/GameAudioController.h"
#include "player/camera/CutsceneCameraTransform.h"
#include "player/state/GameData.h"
#include "profile/CharacterData.h"
#include "profile/PlayerData.h"
#include "rewards/login/DailyLoginManager.h"
#include "rewards/scratchcards/ScratchcardMenu.h"
#include "rewards/videos/FreeCharacterMenu.h"
#include "rewards/wheel/MenuWheelSpin.h"
#include "services/adverts/RewardType.h"
#include "services/adverts/VideoRewardHelper.h"
#include "services/moregames/KelpieMoreGamesManager.h"
#include "world/run/csVeskRun.h"

namespace {

const Vec3 XPChestPosition{-0.4f, 0, 9.95f};
constexpr float XPChestYaw = 105;
constexpr float XPChestScale = 0.65f;

void LogButton(const char* name) {
    Analytics::LogEvent("MainMenuButtons", "ButtonClicked", name);
}

// Starts hidden; ShowUnlockedFeatures picks which of the two chests to show.
SceneObject& PlaceXPChest(const std::string& model) {
    SceneObject& chest = Template::Load(model).Instantiate(XPChestPosition, Euler(0, XPChestYaw, 0));
    chest.SetLocalScale(Vec3(XPChestScale));
    chest.SetActive(false);
    return chest;
}

bool CanAffordNewCharacter() {
    // True if a locked character is within reach in its own currency. A price equal to the balance
    // counts, so 500 coins meet a price of 500. Locked characters need at least one entry in
    // Price, as front() is read without a check.
    return std::ranges::any_of(CharacterData::All(), [](CharacterData& character) {
        const int balance = character.isPremiumCurrency ? PlayerData::Gems.Get() : PlayerData::Coins.Get();
        return !character.IsUnlocked(0) && balance >= character.Price.front();
    });
}

bool IsFreeSpinReady() {
    // Without a stored timer the spin is ready, and the wheel menu isn't looked at.
    return PlayerData::FreeSpinTimer.Get().empty() ||
           NMenuManager::Manager->m_MenuWheelSpin->plusFourHours <= Clock::UtcNow();
}

void OfferScratchCards() {
    if (PlayerData::ScratchCards <= 0) return;
    ScratchcardMenu& popup = *NMenuManager::Manager->scratchcardPopup;
    // Set before Show, so the popup already knows where it was opened from.
    popup.fromMenu = ScratchcardMenu::MENU::MainMenu;
    popup.Show();
}

}  // namespace

void MenuMain2::Assemble() {
    NMenuManager::Manager->m_MenuMain2 = Load<MenuMain2>("MenuMain2");
}

void MenuMain2::Bind(const Layout& layout) {
    layout.Bind(HighscoreText, "HighscoreText");
    layout.Bind(m_Features, "Features");
    layout.Bind(m_ChestHint, "ChestHint");
    layout.Bind(m_Logo, "Logo");
    layout.Bind(FreeCharButton, "FreeCharButton");
    layout.Bind(wheelAlert, "wheelAlert");
    layout.Bind(CharacterAlert, "CharacterAlert");
    freeXPChestOpen = &PlaceXPChest("Props/XPChestOpen");
    freeXPChestClosed = &PlaceXPChest("Props/XPChestClosed");

    layout.OnClick("playButton", this, &MenuMain2::TapToPlayOnClick);
    layout.OnClick("Daily", this, &MenuMain2::DailyButtonOnClick);
    layout.OnClick("Characters", this, &MenuMain2::CharactersButtonOnClick);
    layout.OnClick("Shop", this, &MenuMain2::ShopButtonOnClick);
    layout.OnClick("MissionButton", this, &MenuMain2::MissionPageOnClick);
    layout.OnClick("WatchVideoBttn", this, &MenuMain2::WatchVideoBttnClick);
    layout.OnClick("BoardsButton", this, &MenuMain2::BoardsOnClick);
    layout.OnClick("MoreGamesButton", this, &MenuMain2::MoreGamesOnClick);
    layout.OnClick("FreeCharButton", this, &MenuMain2::FreeCharOnClick);
    layout.OnClick("LeaderboardButton", this, &MenuMain2::LeaderboardOnClick);
    // Connected straight to the manager, which must therefore exist when the layout is bound.
    layout.OnClick("SpinWheelButton", NMenuManager::Manager.Get(), &NMenuManager::DisplayMenuWheelSpin);
    ChestsButton = &layout.OnClick("ChestsButton", this, &MenuMain2::ShopButtonOnClick);
}

void MenuMain2::StartStep() {
    hasOpenedCharSelect = Preferences::GetInt("hasOpenedCharSelect") != 0;
}

void MenuMain2::OnQuit() {
    Preferences::SetInt("LastSelectedHouse", csVeskRun::Instance->houseID);
    // MenuCharacterSelect sets the flag in memory when it opens; this writes it as the 0 or 1 that
    // StartStep reads back.
    Preferences::SetInt("hasOpenedCharSelect", hasOpenedCharSelect ? 1 : 0);
}

void MenuMain2::Show() {
    // The hero is made once for each showing: a repeated Show without Hide finds the flag set and
    // makes no second one.
    if (!std::exchange(createdCharacter, true)) csVeskRun::Instance->CreateCharacter(false, true);
    if (PlayerData::CompletedChestTutorial) DailyLoginManager::Instance()->Show();
    CharacterAlert->SetActive(CanAffordNewCharacter());
    OfferScratchCards();
    GameAudioController::PlayMenuMusic();
    Analytics::LogEvent("Main_Menu");
    HighscoreText->text = std::to_string(GameData::BestScore);
    IMenu::Show();
    StartCameraTransition();
    ShowUnlockedFeatures();
}

void MenuMain2::ShowUnlockedFeatures() {
    const bool unlocked = PlayerData::CompletedChestTutorial;
    const bool hasFreeXP = PlayerData::FreeXPRemaining > 0;
    m_Features->SetActive(unlocked);
    // Before the tutorial is done, a player with no deaths sees the logo and one with a death sees
    // the hint.
    m_ChestHint->SetActive(!unlocked && PlayerData::TimesDied > 0);
    // Reads the state set just above, so the order matters; exactly one of the two is active.
    m_Logo->SetActive(!m_ChestHint->IsActiveSelf());
    // FreeXPRemaining picks the chest: 1 or more the open one, 0 the closed one, and neither
    // before the tutorial is done.
    freeXPChestOpen->SetActive(unlocked && hasFreeXP);
    freeXPChestClosed->SetActive(unlocked && !hasFreeXP);
    // With the features off, the two below need no update.
    if (!unlocked) return;
    wheelAlert->SetActive(IsFreeSpinReady());
    FreeCharButton->SetActive(!CharacterData::GetDataForID(FreeCharacterMenu::CharacterId)->IsUnlocked(0));
}

void MenuMain2::Hide() {
    // The chests stand outside the panel, so hiding the panel doesn't hide them.
    freeXPChestOpen->SetActive(false);
    freeXPChestClosed->SetActive(false);
    createdCharacter = false;
    IMenu::Hide();
}

void MenuMain2::StartCameraTransition() {
    csVeskRun::Instance->ApplyInstantCameraTransform(CutsceneCameraTransform::FW2_MAINMENU, true);
}

void MenuMain2::OnBackButtonPressed() {
    if (!IsPanelShowing()) return;
    // One press closes one layer: the board popup first, then an open dialog, and the quit
    // question comes up when neither is there. A second press therefore dismisses that question
    // instead of stacking another.
    if (HoverboardPopup* popup = NMenuManager::Manager->HoverboardPopup; popup->IsPanelShowing()) {
        popup->Hide();
    } else if (MessageBox::IsShowingDialog()) {
        MessageBox::DisableBox();
    } else {
        // Saved before the question, so progress is kept whichever answer comes.
        PlayerData::SaveAll();
        MessageBox::Show("Are You Sure?", "Are you sure you want to quit the game?", MsgBoxType::YesNo,
                         [](MsgBoxResponse response) {
                             if (response == MsgBoxResponse::Yes) Application::Quit();
                         });
    }
}

void MenuMain2::TapToPlayOnClick() {
    GameAudioController::PlayMenuBongoTry();
    NMenuManager::Manager->PlayGame();
}

void MenuMain2::DailyButtonOnClick() {
    GameAudioController::PlayMenuForward();
    LogButton("Daily");
    Analytics::LogEvent("MenuDailyTask");
    NMenuManager::Manager->DisplayDailyTaskMenu();
}

void MenuMain2::CharactersButtonOnClick() {
    GameAudioController::PlayMenuForward();
    NMenuManager::Manager->DisplayCharacterSelect();
}

void MenuMain2::ShopButtonOnClick() {
    GameAudioController::PlayMenuForward();
    NMenuManager::Manager->DisplayShopMenu(NMenuManager::neither);
}

void MenuMain2::MissionPageOnClick() {
    GameAudioController::PlayMenuForward();
    LogButton("Awards");
    NMenuManager::Manager->DisplayMissionsMenu();
}

void MenuMain2::WatchVideoBttnClick() {
    VideoRewardHelper::Instance()->WatchVideo(RewardType::basicGem);
}

void MenuMain2::BoardsOnClick() {
    LogButton("PurchaseBoards");
    NMenuManager::Manager->HoverboardPopup->Show();
}

void MenuMain2::MoreGamesOnClick() {
    LogButton("MoreGames");
    Analytics::LogEvent("MenuMoreGames");
    NMenuManager::Manager->m_MoreGames->Show();
}

void MenuMain2::FreeCharOnClick() {
    NMenuManager::Manager->DisplayFreeCharMenu();
}

void MenuMain2::LeaderboardOnClick() {
    NMenuManager::Manager->DisplayLeaderboard();
}

void MenuMain2::OnQuitButtonPressed() {
    Application::Quit();
}
