/*
 * Shows the word hunt: the letters found so far, or a countdown when the word is finished, and the
 * cards of the reward days. The state belongs to DailyTaskManager; this screen reads it on each
 * Show and builds a tile per letter when it has none. Its FrameStep also drives the hunt, since it
 * is what asks for a new word when the wait is over. Mission data is loaded at the start and saved
 * whenever the screen is hidden or the game quits.
 */
#include "rewards/wordhunt/MenuDailyTask.h"

#include "menus/stack/NMenuManager.h"
#include "missions/stars/Mission.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "player/audio/GameAudioController.h"
#include "player/state/GameData.h"
#include "rewards/wordhunt/DailyTaskManager.h"
#include "rewards/wordhunt/RewardDay.h"

namespace {

/// A tile has two faces, "Found" and "Missing", of which each row uses one.
SceneObject& MakeTile(SceneObject& row, char letter, std::string_view unusedFace) {
    const Layout tile = Layout::Piece("LetterTile", row, Json::Object({{"letter", std::string(1, letter)}}));
    tile.Object(unusedFace).SetActive(false);
    return tile.Root();
}

}  // namespace

void MenuDailyTask::Assemble() {
    const Scenes::Assembly assembly;
    NMenuManager::Manager->m_MenuDailyTask = Load<MenuDailyTask>("MenuDailyTask");
}

void MenuDailyTask::Bind(const Layout& layout) {
    layout.Bind(WoDBack, "WoDBack");
    layout.Bind(WoDFront, "WoDFront");
    layout.Bind(CompletedText, "CompletedText");
    layout.Bind(m_Hint, "Hint");
    layout.Bind(m_Countdown, "Countdown");
    layout.Bind(m_Days, "Days");
    layout.Bind(bottomPanel, "bottomPanel");
    layout.OnClick("chestsMenu", this, &MenuDailyTask::ShowShop);
    layout.OnClick("homeButton", this, &MenuDailyTask::ReturnToMainMenu);
    layout.OnClick("shoppingListButton", this, &MenuDailyTask::ShoppingListPressed);
}

void MenuDailyTask::StartStep() {
    Mission::LoadAll();
    // Kept as the fixed base for the banner's offset; adding to the current position instead would
    // push the panel further up each frame.
    origBottomPanelPos = bottomPanel->AnchoredPosition();
    ShowLetters();
}

void MenuDailyTask::OnQuit() {
    Mission::SaveAll();
}

void MenuDailyTask::Show() {
    DailyTaskManager::Manager->SetRewardDayCompleted();
    IMenu::Show();
    ShowLetters();
    StartRoutine(ScrollToNextDay());
}

void MenuDailyTask::Hide() {
    Mission::SaveAll();
    IMenu::Hide();
}

Routine MenuDailyTask::ScrollToNextDay() {
    co_await NextFrame();  // The cards have no places until they have been laid out.
    const DailyTaskManager& hunt = *DailyTaskManager::Manager;
    const RewardDay* next = hunt.NextRewardDay();
    // Once all days are claimed there is no next one, and the list rests on the last card.
    m_Days->CentreOn((next ? next : hunt.DaysOnMainPage.back().Get())->Object());
}

void MenuDailyTask::ShowLetters() {
    const DailyTaskManager& hunt = *DailyTaskManager::Manager;
    const bool hunting = hunt.WordAvailable();
    CompletedText->SetActive(!hunting);
    for (SceneObject* part : {WoDBack, WoDFront, m_Hint}) part->SetActive(hunting);
    if (!hunting) return;

    // Tiles are reused between visits. They match the current word only because ClearLetters
    // empties both rows when a word is completed.
    if (lettersBack.empty()) {
        for (const char letter : Strings::ToUpper(hunt.m_CurrentWord)) {
            lettersBack.emplace_back(&MakeTile(*WoDBack, letter, "Found"));
            lettersFront.emplace_back(&MakeTile(*WoDFront, letter, "Missing"));
        }
    }
    for (int i = 0; i < std::ssize(lettersFront); ++i) {
        // Both rows have a tile for each letter, and each place shows one of the two. With 2 of
        // "bone" collected, the back row shows "N" and "E" as missing and the front row "B" and
        // "O" as found.
        lettersBack[i]->Require("Missing").SetActive(i >= hunt.m_WordLetterIndex);
        lettersFront[i]->Require("Found").SetActive(i < hunt.m_WordLetterIndex);
    }
}

void MenuDailyTask::ClearLetters() {
    for (auto* tiles : {&lettersBack, &lettersFront}) {
        // The exchange leaves the rows empty, which is the sign for ShowLetters to build new
        // tiles.
        for (SceneObject* tile : std::exchange(*tiles, {})) tile->Destroy();
    }
}

void MenuDailyTask::FrameStep() {
    MakeRoomForBanner();
    // The word is not replaced while a run is being played; the change waits until the state is
    // another one.
    if (GameData::GameState != GameState::Playing && !DailyTaskManager::Manager->WordAvailable()) WaitForNextWord();
}

void MenuDailyTask::MakeRoomForBanner() {
    FitBannerSpacers();
    if (const float banner = BannerBottom->SizeDelta().y; banner > 0) {
        bottomPanel->SetAnchoredPosition(origBottomPanelPos + Vec2(0, banner));
    }
}

void MenuDailyTask::WaitForNextWord() {
    const TimeSpan left = DailyTaskManager::Manager->TimeToNextWord();
    if (left <= TimeSpan()) {
        Log::Info("DAILY WORD: NEXT DAY, WORD RESET");
        // Runs even when the panel is hidden, so a new word does not depend on the player opening
        // this screen. It makes WordAvailable true, which ends these calls.
        DailyTaskManager::Manager->ResetWord();
        ShowLetters();
    } else if (IsPanelShowing()) {
        // Uses the total of hours, cut to a whole number, so that a wait of a full day reads 24
        // and not 00.
        m_Countdown->text = fmt::format("Next word in {:02}:{:02}:{:02}", TruncateToInt(left.TotalHours()),
                                        left.Minutes(), left.Seconds());
    }
}

void MenuDailyTask::OnBackButtonPressed() {
    BackButtonOnClick();
    Mission::SaveAll();
}

void MenuDailyTask::BackButtonOnClick() {
    // If an overlay was open, the press is spent on closing it and the screen stays.
    if (!IsPanelShowing() || NMenuManager::Manager->CloseOverlay()) return;
    GameAudioController::PlayMenuBack();
    NMenuManager::Manager->PopMenu();
}

void MenuDailyTask::ShowShop() {
    NMenuManager::Manager->DisplayShopMenu(NMenuManager::neither);
}

void MenuDailyTask::ReturnToMainMenu() {
    NMenuManager::Manager->DisplayMainMenu();
}

void MenuDailyTask::ShoppingListPressed() {
    NMenuManager::Manager->DisplayShoppingList();
}
