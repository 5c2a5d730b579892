#pragma once

#include <vector>

#include "menus/stack/IMenuManager.h"

class ChestOpening;
class FreeCharacterMenu;
class HoverboardPopup;
class IMenu;
class KelpieMoreGamesManager;
class LeaderboardMenu;
class MenuCharacterSelect;
class MenuDailyLogin;
class MenuDailyTask;
class MenuDaredevilPopup;
class MenuEndOfLevel;
class MenuHighScore;
class MenuMain2;
class MenuMissionsComplete;
class MenuOptions;
class MenuPause;
class MenuPlay;
class MenuResurrection;
class MenuWheelSpin;
class MissionMenu;
class NewShopMenu;
class QLConsentForm;
class RewardTimer;
class ScratchcardMenu;
class ShoppingListMenu;
class Topbar;
class WordHuntRewardPopup;
class XPFreePopup;
class XPLevelupPopup;
class XPMenu;

/// The stack of screens of the main scene, the directory of all its screens, and the way to start and end a run.
/// Showing or hiding a screen may itself push and pop, so stack operations re-enter one another.
class NMenuManager : public IMenuManager {
public:
    enum class PurchaseResult { HAS_ENOUGH_GOLD, HAS_ENOUGH_GEMS, NO_CURRENCY };

    /// What DisplayShopMenu offers: the shop itself, or a video for a gem or for coins.
    static constexpr int neither = 0, gem = 1, coin = 2;

    static inline Handle<NMenuManager> Manager;

    /// Makes the manager and sets `Manager`, so that screens assembled afterwards can enter themselves below. It does
    /// not start before StartLast has been assembled.
    static void Assemble();
    /// Goes at the end of the scene: the main menu first shows once everything else has started.
    static void StartLast();

    Handle<MenuMain2> m_MenuMain2;
    Handle<MenuPlay> m_MenuPlay;
    Handle<MenuPause> m_MenuPause;
    Handle<MenuEndOfLevel> m_MenuDeath2;
    Handle<MenuOptions> m_MenuSettings;
    Handle<MenuCharacterSelect> m_MenuCharacterSelect;
    Handle<NewShopMenu> m_MenuShop;
    Handle<::HoverboardPopup> HoverboardPopup;
    Handle<Topbar> topbar;

    Handle<MissionMenu> missionMenu;
    Handle<MenuMissionsComplete> m_MissionComplete;
    Handle<::XPMenu> XPMenu;
    Handle<::XPFreePopup> XPFreePopup;
    Handle<XPLevelupPopup> XPLevelUp;

    Handle<MenuResurrection> m_MenuResurrection;
    Handle<MenuDailyTask> m_MenuDailyTask;
    Handle<MenuDailyLogin> m_DailyLogin;
    Handle<MenuDaredevilPopup> m_DaredevilPopup;
    Handle<MenuWheelSpin> m_MenuWheelSpin;
    Handle<ScratchcardMenu> scratchcardPopup;
    Handle<ShoppingListMenu> shoppingListMenu;
    Handle<ChestOpening> chestOpeningPopup;
    Handle<WordHuntRewardPopup> wordhuntPopup;
    Handle<FreeCharacterMenu> freeCharMenu;
    Handle<RewardTimer> rewardTimer;

    Handle<MenuHighScore> m_MenuHighScore;
    Handle<QLConsentForm> m_ConsentForm;
    Handle<KelpieMoreGamesManager> m_MoreGames;
    Handle<LeaderboardMenu> leaderboardMenu;

    Handle<SceneObject> CameraSmoke;

    /// The screen that the player works with; none while the stack is empty.
    IMenu* Top() const;
    /// A chest or a scratch card is being played out in front of the top screen, which stays on the stack beneath.
    bool IsTopCoveredByPrize() const;
    size_t StackDepth() const { return MenuStack.size(); }

    /// Sets the music as the screen wants it and shows it.
    void ShowMenu(IMenu* menu);
    /// Hides the top screen and shows this one. None of the three pushes does anything for the screen already on top.
    void PushMenu(IMenu* menu);
    void PushMenuNoHide(IMenu* menu);
    void PushDontShowMenu(IMenu* menu);
    /// With `showNextMenu`, popping the last screen quits the game.
    void PopMenu(bool showNextMenu);
    void PopMenu() override;
    /// Empties the stack without hiding anything, then shows the main menu.
    void ClearToMainMenu();

    void DisplayMainMenu() override;
    void DisplaySettingsMenu() override;
    void HideSettingsMenu();
    void DisplayDailyTaskMenu() override;
    void DisplayLevelEndMenu() override;
    void DisplayMissionsMenu() override;
    /// Does nothing during the revive offer or the resume countdown.
    void DisplayPauseMenu() override;
    void DisplayPlayMenu() override;
    void DisplayShopMenu(int coinOrGem, const std::string& screenFrom = {},
                         const std::function<void()>& coinUpdate = {}) override;
    void DisplayCharacterSelect() override;
    void DisplayFreeCoinsGemsMenu() override;
    void DisplayMissionCompleteMenu(bool gotMysteryBox) override;
    void DisplayMenuHighScore(bool gotMysteryBox) override;
    /// With `hide`, the popup shows over the top screen, which stays visible.
    void DisplayDaredevilPopup(bool hide) override;
    void DisplayMenuWheelSpin() override;
    void DisplayLeaderboard();
    void DisplayConsentForm();
    void HideConsentForm();
    void DisplayDailyLoginMenu();
    void DisplayMoreGames();
    void DisplayShoppingList();
    void DisplayFreeCharMenu();
    void OpenResurrectionMenu();

    /// What the back key does first on a screen that can be covered: closes the hoverboard popup, or else the
    /// settings, or else the dialog. False when none of them was open.
    bool CloseOverlay();

    void PlayGame();
    void RestartGame();
    void EndGame();
    void OnDeathMenuShow();
    void ResumeGame();
    void SetPlayResumeCountdown();
    void OnResurrectionUsed();

    void LoadGameData();
    void SaveGameData();
    /// Takes the amount in coins if the player has it.
    PurchaseResult CanSpendAmountAndPurchase(int moneyVal);
    void PlayCameraSmoke();

    void SendNotification(const std::string& title, const std::string& message);
    void SendLetterNotification();
    void UpdateCoinDisplay();
    void UpdateMultiplier();
    void OnHideStartingConsumables();

    MenuPlay* GetMenuPlay() const { return m_MenuPlay; }
    MenuMain2* GetMainMenu2() const { return m_MenuMain2; }
    MenuCharacterSelect* GetCharacterSelect() const { return m_MenuCharacterSelect; }
    MenuDailyTask* GetDailyTaskMenu() const { return m_MenuDailyTask; }
    MenuResurrection* GetResMenu() const { return m_MenuResurrection; }

    /// Lets `time` seconds of play pass and then calls back; gives up when the run ends.
    Routine TweenAlpha(Handle<SceneObject> object, float startAlpha, float endAlpha, float time,
                       std::function<void()> onComplete);

private:
    void CreationStep() override;
    void FrameStep() override;

    void Start();
    bool CanPush(const IMenu* menu) const;
    void ReplaceTop(IMenu* menu, bool keepHidden);

    std::vector<Handle<IMenu>> MenuStack;
};
