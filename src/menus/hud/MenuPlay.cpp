/*
 * Drives the screen of a running game: its counters, the boosts on offer, pausing and the
 * countdown back into play. Bind connects the widgets, StartStep finds the player that most other
 * methods rely on, Show resets the screen, and FrameStep refreshes it while the panel is showing.
 * The boosts and the pause button take turns: ShowPowerups hides the pause button, and ShowPause
 * shrinks the boosts away. Pausing is accepted only while GameState is Playing when it comes
 * through the button, and WaitForPauseResume sets that state again after its count.
 */
#include "menus/hud/MenuPlay.h"

#include "menus/hud/PortalFlash.h"
#include "menus/shop/BoostPrice.h"
#include "menus/stack/NMenuManager.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/net/Analytics.h"
#include "platform/net/RemoteConfig.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "player/audio/AudioManager.h"
#include "player/audio/GameAudioController.h"
#include "player/runner/GamePlayer.h"
#include "player/state/GameData.h"
#include "player/state/GameState.h"
#include "player/state/PlayerState.h"
#include "profile/PlayerData.h"
#include "rewards/events/FWEvent.h"
#include "rewards/events/FWEventsManager.h"
#include "world/PlayTest.h"
#include "world/documents/QLTile.h"
#include "world/run/csVeskRun.h"

namespace {

/// Boosts are on offer for this many metres.
constexpr int BoostOfferDistance = 20;
constexpr float BoostButtonScale = 0.8f;
// Shared by growing and shrinking; HidePowerupButtons also waits this long before it switches the
// buttons off.
constexpr float BoostButtonTweenTime = 0.5f;
constexpr int ScoreBoostBonus = 10;

constexpr int EarlyDeathsBeforeSlowDown = 7;
constexpr float SlowDownStep = 0.033f;
/// Time is slowed by another step for as long as it runs at least this fast; the margin is for rounding.
constexpr float SlowDownFloor = 0.835f - 0.0001f;

constexpr float CountdownStep = 0.7f;
// Shorter than CountdownStep, so each number rests at normal size for 0.1 seconds before the next.
// The three steps take 2.1 seconds together.
constexpr float CountdownShrinkTime = 0.6f;
constexpr float CountdownStartScale = 3;

void LogButton(const char* name) {
    Analytics::LogEvent("InGameButtons", "ButtonClicked", name);
}

// Takes the price in coins, or returns false and changes nothing when the player cannot afford it.
// The caller has to grant the boost itself.
bool BuyBoost() {
    if (!CanAffordBoost(PlayerData::Coins)) return false;
    Analytics::LogSpend("boost_headstart", "Coins", BoostPrice);
    PlayerData::Coins -= BoostPrice;
    return true;
}

}  // namespace

void MenuPlay::Assemble() {
    // Lives until the function ends, so the load below happens within it.
    const Scenes::Assembly assembly;
    NMenuManager::Manager->m_MenuPlay = Load<MenuPlay>("MenuPlay");
}

void MenuPlay::Bind(const Layout& layout) {
    showBanner = true;
    showTopBar = false;

    layout.Bind(ScoreText, "ScoreText");
    layout.Bind(CoinText, "CoinText");
    layout.Bind(ScoreMultiplierText, "ScoreMultiplierText");
    layout.Bind(CurrentTile, "CurrentTile");
    layout.Bind(NumberOfBoardsText, "NumberOfBoardsText");
    layout.Bind(ResumeCountdownLabel, "ResumeCountdownLabel");
    layout.Bind(rewardTimerSlot, "rewardTimerSlot");
    PauseButton = &layout.OnClick("PauseButton", this, &MenuPlay::PauseButtonOnClick);
    HoverboardBtn = &layout.OnClick("HoverboardBtn", this, &MenuPlay::ActivateHoverboard);
    // Powerup1 is the super boost and Powerup2 the score boost throughout this class.
    Powerup1.Bind(layout.Within("SuperBoostButton"));
    Powerup2.Bind(layout.Within("ScoreBoostButton"));
    // The layout must hold one slot for each array element, named PowerupFill0 to PowerupFill4.
    for (size_t i = 0; i < PowerupFills.size(); ++i)
        PowerupFills[i].Setup(layout.Within(fmt::format("PowerupFill{}", i)));

    layout.Bind(NotificationObject, "NotificationObject");
    layout.Bind(NotificationTitle, "NotificationTitle");
    layout.Bind(NotificationDescription, "NotificationDescription");
    layout.Bind(WoDFront, "WoDFront");

    layout.Bind(tutorial, "tutorial");
    layout.Bind(tutorialText, "tutorialText");
    layout.Bind(TutorialLeftArrow, "TutorialLeftArrow");
    layout.Bind(TutorialRightArrow, "TutorialRightArrow");
    layout.Bind(TutorialUpArrow, "TutorialUpArrow");
    layout.Bind(TutorialDownArrow, "TutorialDownArrow");

    layout.Bind(shoppingHolder, "shoppingHolder");
    layout.Bind(shoppingValue, "shoppingValue");
    layout.Bind(shoppingIcon, "shoppingIcon");
    layout.Bind(shoppingAnimationIcon, "shoppingAnimationIcon");
    layout.Bind(eventTokenAnim, "eventTokenAnim");
    layout.Bind(eventTokenAmountText, "eventTokenAmountText");
    portalAnim = &PortalFlash::Assemble(layout.Object("PortalFlash"));
}

void MenuPlay::StartStep() {
    for (size_t i = 0; i < shoppingTargets.size(); ++i) {
        // The configuration keys count from 1, so element 0 comes from Shopping_1_Amount and
        // element 3 from Shopping_4_Amount. The defaults in the header are overwritten.
        shoppingTargets[i] = RemoteConfig::GetInt(fmt::format("Shopping_{}_Amount", i + 1));
    }
    // Show, the pause handlers and the tutorial code use this pointer without testing it, so it
    // has to be set before they run.
    m_PlayerObject = Scenes::Find<GamePlayer>();
    CurrentTile->SetActive(PlayTest::IsInTestingMode);
}

void MenuPlay::FrameStep() {
    if (!IsPanelShowing()) return;
    UpdateTileLabel();
    Powerup1.ShowStock(PlayerData::SuperBoost);
    Powerup2.ShowStock(PlayerData::ScoreBoost);
    // The banner's visibility follows the routine: once the queue is drained and the routine ends,
    // the next frame hides the object.
    NotificationObject->SetActive(m_DropDown.IsRunning());
    // The timers advance only from here, so they stand still while the panel is not showing.
    UpdatePowerups();
    ScoreText->text = Strings::Grouped(RoundToInt(GameData::ScoreThisRun));
    UpdateTutorial();
    // Before the first death there are no boosts. This is repeated each frame and comes last, so
    // it overrides a ShowPowerups call made since the previous frame.
    if (PlayerData::TimesDied < 1) {
        Powerup1.PowerupButtonObject->SetActive(false);
        Powerup2.PowerupButtonObject->SetActive(false);
    }
}

void MenuPlay::UpdateTileLabel() {
    if (!PlayTest::IsInTestingMode) return;
    const PlayerState state = m_PlayerObject->currentPlayerState;
    // In other states the label keeps its last text.
    if (state != PlayerState::Running && state != PlayerState::Grinding && state != PlayerState::Flying) return;
    const auto& cell = GameData::PlayerCurrentCell;
    if (!cell || !cell->TileDefinition) return;
    CurrentTile->text = fmt::format("{}\nCurrent Run Speed: {}", cell->TileDefinition->Name, PlayTest::TestingSpeed);
}

void MenuPlay::Show() {
    IMenu::Show();
    ApplySlowDown();
    ResetNotifications();
    UpdateCoinDisplay();
    UpdateMultiplier();
    NumberOfBoardsText->text = std::to_string(PlayerData::Hoverboard);
    if (GameData::GameState == GameState::Playing) ShowStartingButtons();
    // Comes after ShowStartingButtons, which can switch this button on through ShowPause, so Show
    // ends with it hidden.
    HoverboardBtn->SetActive(false);
}

/// A player who keeps crashing in the first seconds gets a slightly slower game each time.
void MenuPlay::ApplySlowDown() const {
    const int earlyDeaths = m_PlayerObject->timesDiedEarly;
    if (earlyDeaths < EarlyDeathsBeforeSlowDown) {
        // Below the threshold any earlier slow-down is undone as well.
        Time::Scale = 1;
        return;
    }
    Analytics::LogEvent("Died", fmt::format("{} Times", earlyDeaths), "Slowed Down Time");
    // Each call takes one step: 1, 0.967, 0.934, 0.901, 0.868, 0.835 and finally 0.802, which is
    // under the floor and stays. Without the rounding margin, the sixth step could depend on the
    // last bits of the float.
    if (Time::Scale >= SlowDownFloor) Time::Scale -= SlowDownStep;
}

// Picks one of three starts. In the first tutorial the runner cannot be hurt and there is no pause
// button; ShowTutorialEnd takes the invincibility away again. After that the distance decides: at
// 12 metres the boosts are offered, at 20 the pause button comes instead.
void MenuPlay::ShowStartingButtons() {
    if (!PlayerData::CompletedFirstTutorial) {
        csVeskRun::Instance->IsInvincible = true;
        PauseButton->SetActive(false);
    } else if (GameData::DistanceThisRun >= BoostOfferDistance) {
        ShowPause();
    } else {
        ShowPowerups();
    }
}

void MenuPlay::UpdateCoinDisplay() {
    CoinText->text = Strings::Grouped(GameData::CoinsCollectedOnRun);
}

void MenuPlay::UpdateMultiplier() {
    const int multiplier = GameData::ScoreMultiplier();
    // The sum is made in 64 bits so that two large values cannot overflow an int. It decides only
    // whether the label is visible; the text shows the value from GameData alone.
    ScoreMultiplierText->SetActive(std::int64_t{PlayerData::ScoreMultiplier} + multiplier > 0);
    ScoreMultiplierText->text = fmt::format("x{}", multiplier);
}

// Needs a current event, as currentEvent is used without a test.
void MenuPlay::UpdateEventTokenDisplay() {
    eventTokenAmountText->text = std::to_string(FWEventsManager::Instance->currentEvent->Tokens());
}

void MenuPlay::PlayEventTokenCollected() {
    // Its motion plays whenever it is shown.
    eventTokenAnim->SetActive(false);
    eventTokenAnim->SetActive(true);
}

void MenuPlay::ActivateHoverboard() {
    LogButton("Hoverboard");
    m_PlayerObject->ActivateHoverboard();
}

// Pausing

void MenuPlay::OnBackButtonPressed() {
    // The back button does nothing during the first tutorial, in step with the pause button, which
    // is hidden then.
    if (IsPanelShowing() && PlayerData::CompletedFirstTutorial) PauseButtonOnClick();
}

bool MenuPlay::IsRunningOnScreen() const {
    return IsPanelShowing() && m_PlayerObject->currentPlayerState == PlayerState::Running;
}

void MenuPlay::OnFocusChanged(bool hasFocus) {
    // Going through the button's handler means that a loss of focus is logged as a Pause click,
    // and is ignored unless the game is Playing.
    if (!hasFocus && IsRunningOnScreen() && GameData::PlayerCurrentCell) PauseButtonOnClick();
}

void MenuPlay::OnPauseChanged(bool paused) {
    if (paused && IsRunningOnScreen()) NMenuManager::Manager->DisplayPauseMenu();
}

void MenuPlay::PauseButtonOnClick() {
    LogButton("Pause");
    // The click is already logged at this point, even if it is then ignored. The state test keeps
    // a second click from pausing a game that is already paused.
    if (m_PlayerObject->currentPlayerState == PlayerState::Dead || GameData::GameState != GameState::Playing) return;
    // Brings the letters on the pause screen up to date before the menu opens.
    PauseShowLetters();
    NMenuManager::Manager->DisplayPauseMenu();
}

Routine MenuPlay::WaitForPauseResume() {
    SceneObject& label = ResumeCountdownLabel->Object();
    // Keeps the player from pausing again in the middle of the count.
    PauseButton->SetActive(false);
    label.SetActive(true);
    for (int count = 3; count > 0; --count) {
        ResumeCountdownLabel->text = std::to_string(count);
        GameAudioController::PlayCountdown();
        // The scale is put back to 3 for every number, otherwise only the first one would be seen
        // to shrink.
        label.SetLocalScale(Vec3(CountdownStartScale));
        Tween::Scale(label, CountdownShrinkTime, Vec3(1));
        co_await Seconds(CountdownStep);
    }
    GameAudioController::PlayCountdownGo();
    label.SetActive(false);

    // In the first tutorial neither the boosts nor the pause button come back, so the pause button
    // stays hidden as ShowStartingButtons left it.
    if (PlayerData::CompletedFirstTutorial) {
        if (GameData::DistanceThisRun < BoostOfferDistance ||
            m_PlayerObject->currentPlayerState == PlayerState::SuperBoost) {
            ShowPowerups();
        } else {
            PauseButton->SetActive(true);
        }
    }
    // Set only after the count. Until then the power-up timers stand still and PauseButtonOnClick
    // refuses to pause.
    GameData::GameState = GameState::Playing;
    AudioManager::Manager->ResumeAll();
    csVeskRun::Instance->PauseObstacleAudio(false);
}

// Boosts

void MenuPlay::Powerup::Bind(const Layout& button) {
    button.Bind(PowerupButtonObject, "");
    button.Bind(PowerupButton, "");
    button.Bind(label, "Price");
    button.Bind(coinBadge, "Coin");
    button.Bind(amount, "Amount");
}

// Starts from zero scale, so a button that was left partly shrunk still grows in from nothing.
void MenuPlay::Powerup::Grow(float scale) const {
    PowerupButtonObject->SetActive(true);
    PowerupButtonObject->SetLocalScale(Vec3(0));
    Tween::Scale(*PowerupButtonObject, BoostButtonTweenTime, {scale, scale, 1});
}

// With none owned the button shows the price and the coin. With 2 owned it shows "USE" and the
// number 2.
void MenuPlay::Powerup::ShowStock(int owned) const {
    label->text = owned < 1 ? std::to_string(BoostPrice) : "USE";
    coinBadge->SetActive(owned < 1);
    amount->text = std::to_string(owned);
    // Switches the parent of the number, so whatever surrounds the number disappears with it.
    amount->Object().Parent()->SetActive(owned > 0);
}

bool MenuPlay::PowerupsActive() const {
    // Only the super boost button is asked; the score boost button does not count here.
    return Powerup1.PowerupButtonObject->IsActiveInHierarchy();
}

void MenuPlay::ShowPowerups() {
    PauseButton->SetActive(false);
    ShowPowerupButtons();
}

void MenuPlay::ShowPowerupButtons() {
    const auto offer = [this](const Powerup& boost, void (MenuPlay::*onClick)()) {
        // Removes the earlier connection first. Otherwise each new offer would add another
        // handler, and one click would run it several times.
        boost.PowerupButton->onClick.Disconnect(this);
        boost.PowerupButton->onClick.Connect(this, onClick);
        boost.Grow(BoostButtonScale);
    };
    // A hiding routine that is still waiting would switch off the buttons that are about to be
    // shown.
    m_HidingBoosts.Stop();
    offer(Powerup1, &MenuPlay::SuperBoostButtonOnClick);
    offer(Powerup2, &MenuPlay::ScoreBoostButtonOnClick);
}

// Shows the super boost button at full size, not at the 0.8 of an offer, and with this menu's
// click handler removed. ShowPowerupButtons connects the handler again.
void MenuPlay::ShowRocketPowerupButton() {
    Powerup1.PowerupButton->onClick.Disconnect(this);
    Powerup1.Grow(1);
}

void MenuPlay::ShowPause() {
    // The hoverboard button appears only together with the pause button, so a call that finds the
    // pause button already on leaves both alone.
    if (!PauseButton->Object().IsActiveSelf() && PlayerData::CompletedFirstTutorial &&
        m_PlayerObject->currentPlayerState != PlayerState::SuperBoost) {
        PauseButton->SetActive(true);
        HoverboardBtn->SetActive(true);
    }
    // Calls made while the buttons are still shrinking do not start the routine afresh.
    if (!m_HidingBoosts.IsRunning()) m_HidingBoosts = StartRoutine(HidePowerupButtons());
}

Routine MenuPlay::HidePowerupButtons() {
    Tween::Scale(*Powerup1.PowerupButtonObject, BoostButtonTweenTime, Vec3(0));
    Tween::Scale(*Powerup2.PowerupButtonObject, BoostButtonTweenTime, Vec3(0));
    // Switching the buttons off any sooner would cut the shrinking short.
    co_await Seconds(BoostButtonTweenTime);
    Powerup1.PowerupButtonObject->SetActive(false);
    Powerup2.PowerupButtonObject->SetActive(false);
}

// Uses up an owned boost first and spends coins only when there is none: with 2 in stock, 1 is
// left and the coins are untouched. If the stock is empty and the coins do not suffice, nothing
// changes and the button stays.
void MenuPlay::SuperBoostButtonOnClick() {
    LogButton("Superboost");
    // Further clicks while the boost is on cost nothing.
    if (GameData::IsSuperBoosting) return;
    if (PlayerData::SuperBoost > 0) {
        Analytics::LogEvent("Boost", "Used", "Headstart");
        PlayerData::SuperBoost -= 1;
    } else if (BuyBoost()) {
        PlayerData::PortalBoostsUsed += 1;
    } else {
        return;
    }
    GameData::IsSuperBoosting = true;
    Powerup1.PowerupButtonObject->SetActive(false);
}

void MenuPlay::ScoreBoostButtonOnClick() {
    LogButton("Scoreboost");
    if (GameData::IsScoreBoosting) return;
    if (PlayerData::ScoreBoost > 0) {
        Analytics::LogEvent("Boost", "Used", "Scoreboost");
        PlayerData::ScoreBoost -= 1;
    } else if (!BuyBoost()) {
        return;
    }
    GameData::IsScoreBoosting = true;
    // The addition is done in 64 bits, so it cannot overflow before Saturate receives it. With a
    // multiplier of 5 in force, 15 is stored.
    GameData::InnerScoreMultiplier = Saturate(std::int64_t{GameData::ScoreMultiplier()} + ScoreBoostBonus);
    // Has to follow the assignment, or the label would be built from the old multiplier.
    UpdateMultiplier();
    Powerup2.PowerupButtonObject->SetActive(false);
}
