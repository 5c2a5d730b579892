#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "menus/stack/IMenu.h"
#include "platform/core/Colour.h"

class Button;
class GamePlayer;
class Image;
class Layout;
class Text;
enum class PowerUpType;

/// The screen shown during a run: score and coins, power-up timers, boosts, drop-down notifications, tutorial prompts
/// and the countdown after a pause.
class MenuPlay : public IMenu {
public:
    /// One timer slot.
    class PowerupFill {
    public:
        /// Ends every running slot.
        static void Reset();

        void Setup(SceneObject& holder);
        void StartAnimation(float length, PowerUpType type);
        /// Restarts a running slot.
        void ShowPowerup(float length, PowerUpType type);
        void EndPowerup();
        void Update();

        bool IsActive() const { return Active; }
        PowerUpType GetPowerupType() const { return currentPowerupType; }

    private:
        Handle<SceneObject> Holder;
        Handle<Image> PowerupFillImage;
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
    void DisplayLetterNotification();
    void ShowLetters();
    void PauseShowLetters();

    /// Puts one of the five shopping sprites (4 is the chest) on the counter and on the flying icon.
    void SetShoppingSprite(int index);
    /// Flies the icon to the counter.
    void ShoppingItemCollected();

private:
    void StartStep() override;
    void FrameStep() override;
};
