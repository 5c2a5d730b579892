#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "menus/stack/IMenu.h"

class GamePlayer;
class Image;
class Text;
enum class PowerUpType;
struct TutorialPrompt;

/// The screen shown during a run: score and coins, power-up timers, boosts, drop-down notifications, tutorial prompts
/// and the countdown after a pause.
class MenuPlay : public IMenu {
public:
    /// One timer slot.
    class PowerupFill {
    public:
        /// Ends every running slot.
        static void Reset();

        /// Takes the widgets of one slot of the layout, and hides it.
        void Setup(const Layout& slot);
        void StartAnimation(float length, PowerUpType type);
        /// Restarts a running slot.
        void ShowPowerup(float length, PowerUpType type);
        void EndPowerup();
        void Update();

        bool IsActive() const { return Active; }
        PowerUpType GetPowerupType() const { return currentPowerupType; }

    private:
        Handle<SceneObject> Holder;
        Handle<Image> PowerupFillImage, m_Icon;
        bool Active = false;
        PowerUpType currentPowerupType{};
        float baseTime = 0;
        float curTime = 0;
    };

    static void Assemble();

    Handle<Button> PauseButton, HoverboardBtn;
    Handle<Text> NumberOfBoardsText, ResumeCountdownLabel;
    /// While one of these is active in the hierarchy, the score does not count.
    Handle<SceneObject> TutorialLeftArrow, TutorialRightArrow, TutorialDownArrow, TutorialUpArrow;

    /// How many items of each kind complete the shopping list.
    std::array<int, 4> shoppingTargets{15, 20, 25, 30};
    Handle<SceneObject> shoppingHolder;
    Handle<Text> shoppingValue;
    /// An object of the 3D scene, which the runner carries and shows while passing through a portal.
    Handle<SceneObject> portalAnim;
    Handle<SceneObject> eventTokenAnim;
    /// Where the in-run chest timer goes.
    Handle<SceneObject> rewardTimerSlot;
    /// The word of the day on the pause screen, and the row for its letters.
    Handle<SceneObject> PauseWoDBack, PauseWoDFront;

    void Show() override;
    void OnBackButtonPressed() override;

    void UpdateCoinDisplay();
    void UpdateMultiplier();
    void UpdateEventTokenDisplay();
    /// Shows `eventTokenAnim` and plays its "token collected" flourish.
    void PlayEventTokenCollected();

    void PauseButtonOnClick();
    void ActivateHoverboard();
    /// Counts 3, 2, 1 and lets the run go on.
    Routine WaitForPauseResume();

    /// Whether the boost buttons are on offer.
    bool PowerupsActive() const;
    void ShowPowerups();
    void ShowPowerupButtons();
    /// Takes the boosts away and brings the pause and hoverboard buttons.
    void ShowPause();
    void ShowRocketPowerupButton();
    void SuperBoostButtonOnClick();
    void ScoreBoostButtonOnClick();

    /// Restarts the timer slot of this power-up, or starts the first free one.
    void ActivatePowerup(PowerUpType type, float length);
    void DeactivatePowerup(PowerUpType type);
    void UpdatePowerups();

    void ShowNotification(const std::string& title, const std::string& description);
    /// The lower edge of the drop-down in canvas space, while it is on screen; other banners keep clear of it.
    std::optional<float> DropDownBottom() const;
    void DisplayLetterNotification();
    void ShowDropDown();
    void ShowLetters();
    void PauseShowLetters();

    /// Puts one of the five shopping sprites (4 is the chest) on the counter and on the flying icon.
    void SetShoppingSprite(int index);
    /// Flies the icon to the counter.
    void ShoppingItemCollected();

private:
    /// The button that offers a boost at the start of a run.
    struct Powerup {
        Handle<SceneObject> PowerupButtonObject, coinBadge;
        Handle<Button> PowerupButton;
        Handle<Text> label, amount;

        void Bind(const Layout& button);
        void Grow(float scale) const;
        void ShowStock(int owned) const;
    };

    struct Notification {
        std::string Title, Description;
    };

    /// A row of letter tiles, and the word that they spell.
    struct LetterRow {
        std::string word;
        std::vector<Handle<SceneObject>> tiles;

        /// Spells the word of the day, with the letters found so far lit.
        void Show(SceneObject& row);
    };

    void Bind(const Layout& layout) override;
    void StartStep() override;
    void FrameStep() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnPauseChanged(bool paused) override;

    bool IsRunningOnScreen() const;
    void ApplySlowDown() const;
    void ShowStartingButtons();
    void UpdateTileLabel();
    Routine HidePowerupButtons();

    void ResetNotifications();
    Routine DropDownNotification();
    Routine ShoppingCollectionAnimation();

    void UpdateTutorial();
    void ShowTutorialEnd();
    void ShowHoverboardLesson(float along);
    void ShowPrompt(const TutorialPrompt& prompt);

    Handle<GamePlayer> m_PlayerObject;
    Handle<Text> ScoreText, CoinText, ScoreMultiplierText, CurrentTile, eventTokenAmountText;
    std::array<PowerupFill, 5> PowerupFills;
    Powerup Powerup1, Powerup2;
    RoutineHandle m_HidingBoosts;

    Handle<SceneObject> NotificationObject, WoDFront;
    Handle<Text> NotificationTitle, NotificationDescription;
    std::deque<Notification> notificationQueue;
    RoutineHandle m_DropDown;
    LetterRow m_Letters, m_PauseLetters;

    Handle<SceneObject> tutorial;
    Handle<Text> tutorialText;
    float endTutorialTime = 2;

    Handle<Image> shoppingIcon, shoppingAnimationIcon;
    RoutineHandle shoppingItemCollected;
};
