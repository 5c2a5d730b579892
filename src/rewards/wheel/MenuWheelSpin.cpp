/*
 * Runs the prize wheel from the press of a button to the payment. Spin draws the prize first and
 * then starts a routine that turns the wheel to the matching place, slides the prize card through
 * and settles the spin. Two flags carry a spin's state across frames: m_IsUnpaid until the prize
 * is paid, and m_UsesFreeSpin until the wheel stops. SettleSpin is the one way to finish a spin,
 * whether the routine, a new spin or the quitting game calls it. FrameStep chooses between the
 * free and the video button from the stored due time.
 */
#include "rewards/wheel/MenuWheelSpin.h"

#include "menus/mainmenu/MenuMain2.h"
#include "menus/stack/NMenuManager.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Clock.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/net/Analytics.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "player/audio/GameAudioController.h"
#include "profile/CharacterData.h"
#include "profile/PlayerData.h"
#include "rewards/flight/PrizeShower.h"
#include "rewards/wheel/WheelPrize.h"
#include "services/adverts/VideoRewardHelper.h"

namespace {

constexpr int HoursBetweenFreeSpins = 4;
constexpr const char *IdleClip = "Idle_Inter3", *DanceClip = "SambaDance";

/// Four turns, less half a sector.
constexpr float RunUpDegrees = 1417;
constexpr float SectorDegrees = 45;
constexpr float BaseSpeed = 500;

/// The wheel turns at this speed until only so many degrees are left.
struct SpeedBand {
    float speed, degreesLeft;
};
// Must stay in falling order of degreesLeft, as the bands are run through in turn. For a total of
// 1822 degrees the wheel turns at 500 a second up to 1672, at 250 up to 1747, at about 167 up to
// 1797 and at 125 up to 1821.
constexpr std::array<SpeedBand, 4> SpeedBands{
    {{BaseSpeed, 150}, {BaseSpeed / 2, 75}, {BaseSpeed / 3, 25}, {BaseSpeed / 4, 1}}};

constexpr float FlickDegrees = 28, FlickSeconds = 0.14f;
constexpr float CardTravel = 1500, CardSeconds = 2;
// The slide's factor grows by 0.25 a second up to 0.2, so a slide lasts about 0.8 seconds.
constexpr float SlideRate = 0.25f, SlideEnd = 0.2f;

}  // namespace

void MenuWheelSpin::Assemble() {
    const Scenes::Assembly assembly;
    NMenuManager::Manager->m_MenuWheelSpin = Load<MenuWheelSpin>("MenuWheelSpin");
}

void MenuWheelSpin::Bind(const Layout& layout) {
    showBanner = true;
    layout.Bind(spinner, "spinner");
    layout.Bind(spinnerPos, "spinnerPos");
    layout.Bind(m_Pointer, "Pointer");
    layout.Bind(UIHolder, "UIHolder");
    layout.Bind(TimeToSpinText, "TimeToSpinText");
    layout.Bind(prizeHolder, "prizeHolder");
    layout.Bind(prizeValueText, "prizeValueText");
    layout.Bind(prizeImage, "prizeImage");
    layout.Bind(m_Celebration, "Celebration");
    layout.Bind(rorezAnimation, "rorezAnimation");
    layout.Bind(loadingAdPanel, "loadingAdPanel");
    homeButton = &layout.OnClick("homeButton", this, &MenuWheelSpin::HomePressed);
    freeSpin = &layout.OnClick("freeSpin", this, &MenuWheelSpin::FreeSpin);
    adSpin = &layout.OnClick("adSpin", this, &MenuWheelSpin::AdSpin);
    m_Shower = &PrizeShower::Assemble(*Panel);
}

void MenuWheelSpin::CreationStep() {
    plusFourHours = DateTime::Parse(PlayerData::FreeSpinTimer.Get()).value_or(DateTime());
}

void MenuWheelSpin::StoreTimer() const {
    PlayerData::FreeSpinTimer = plusFourHours.ToString();
}

void MenuWheelSpin::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) StoreTimer();
}

void MenuWheelSpin::OnQuit() {
    // The routine will not get to finish, so a spin still under way is paid now.
    SettleSpin();
    StoreTimer();
}

void MenuWheelSpin::Show() {
    NMenuManager::Manager->m_MenuMain2->Hide();
    freeSpin->SetActive(true);
    Analytics::LogEvent("Wheel_Visited");
    spinner->SetLocalRotation(spinnerPos->LocalRotation());
    IMenu::Show();
    rorezAnimation->Play(IdleClip);
    // Sets the buttons and the countdown at once, instead of leaving the free button as switched
    // on above until the next frame.
    FrameStep();
}

void MenuWheelSpin::FrameStep() {
    FitBannerSpacers();
    if (!IsPanelShowing()) return;
    const TimeSpan left = plusFourHours - Clock::UtcNow();
    // The due time moves only when the wheel stops, so during a free spin it still lies in the
    // past; the spinning flag is what withholds the button then.
    const bool isFree = left <= TimeSpan() && !spinning;
    freeSpin->SetActive(isFree);
    freeSpin->interactable = isFree;
    adSpin->SetActive(!isFree);
    TimeToSpinText->SetActive(!isFree);
    if (isFree) return;
    TimeToSpinText->text = fmt::format("Free Spin in: {:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
}

void MenuWheelSpin::OnBackButtonPressed() {
    // The home button doubles as the lock: Spin hides it, and the end of the card's routine brings
    // it back.
    if (homeButton->Object().IsActiveSelf()) BackButtonOnClick();
}

void MenuWheelSpin::BackButtonOnClick() {
    if (!IsPanelShowing() || NMenuManager::Manager->CloseOverlay()) return;
    GameAudioController::PlayMenuBack();
    NMenuManager::Manager->DisplayMainMenu();
}

void MenuWheelSpin::CloseInter() {
    loadingAdPanel->SetActive(false);
}

void MenuWheelSpin::FreeSpin() {
    Analytics::LogEvent("Wheel_Free_Spin");
    Spin();
}

void MenuWheelSpin::AdSpin() {
    GameAudioController::PlayMenuForward();
    Analytics::LogEvent("Wheel_Ad_Spin");
    VideoRewardHelper::Instance()->WatchVideo(RewardType::SpinWheel);
    Analytics::LogEvent("RewardedVideo", "slot_name", "spin_wheel");
}

void MenuWheelSpin::Spin() {
    // The controls return before the last card is paid, so a new spin can begin while one is owed.
    // It has to be settled before the fields below are overwritten, or its prize would be lost.
    SettleSpin();
    UIHolder->SetActive(false);
    homeButton->SetActive(false);
    rorezAnimation->CrossFade(IdleClip);
    GameAudioController::PlayMenuForward();
    spinning = m_IsUnpaid = true;
    // Decided at the start, because the due time may pass while the wheel turns: a video spin
    // begun two seconds early must not use up the free spin.
    m_UsesFreeSpin = plusFourHours <= Clock::UtcNow();

    const WheelPrize& won = WheelPrize::ForRoll(Random::Range(0, 100));
    prize = won.id;
    prizeValueText->text = won.text;
    prizeImage->sprite = won.icon;
    if (prize == PRIZES::JACKPOT) Analytics::LogEvent("Jackpot_Rewarded");
    Log::Info("Prize: {}", EnumName(prize));
    StartRoutine(RotateCentreSpinner(won.stopDistance));
}

Routine MenuWheelSpin::RotateCentreSpinner(int distance) {
    distanceTraveled = 0;
    // The sum decides the sector on show. A stop distance of 405 gives 1822 degrees, which is five
    // turns and 22 degrees, about the middle of the first 45-degree sector.
    totalDistance = static_cast<float>(distance) + RunUpDegrees;
    for (const SpeedBand& band : SpeedBands) {
        while (distanceTraveled <= totalDistance - band.degreesLeft) {
            const float before = distanceTraveled;
            // The cap keeps a long frame from carrying the wheel past its prize. Once the total is
            // reached, the remaining bands are skipped, since their conditions fail at once.
            distanceTraveled = std::min(before + band.speed * Time::Delta(), totalDistance);
            spinner->SetLocalEulerAngles({0, 0, -distanceTraveled});
            FlickPointer(before);
            co_await NextFrame();
        }
    }
    GameAudioController::PlayHighScoreSting();
    rorezAnimation->CrossFade(DanceClip);
    StopWheel();
    GameAudioController::PlayCardFlip();
    co_await PrizeAnimationSlideIn();
}

void MenuWheelSpin::FlickPointer(float before) const {
    // The pointer flicks when a step crosses a sector's edge: from 44 to 52 degrees the sector
    // goes from 0 to 1. A step over several edges still gives one flick.
    if (FloorToInt(before / SectorDegrees) == FloorToInt(distanceTraveled / SectorDegrees)) return;
    m_Pointer->SetLocalEulerAngles({0, 0, FlickDegrees});
    Tween::Rotation(*m_Pointer, FlickSeconds, Vec3(0)).Eased(Easing::Out);
    GameAudioController::PlayStandardUIClick();
}

void MenuWheelSpin::StopWheel() {
    spinning = false;
    // Runs twice for a normal spin, first as the wheel stops and again from SettleSpin. The
    // exchange lets only the first call restart the four hours.
    if (!std::exchange(m_UsesFreeSpin, false)) return;
    plusFourHours = Clock::UtcNow().AddHours(HoursBetweenFreeSpins);
    StoreTimer();
}

Routine MenuWheelSpin::PrizeAnimationSlideIn() {
    prizeHolder->SetLocalPosition({CardTravel, prizeHolder->LocalPosition().y, 0});
    prizeHolder->SetActive(true);
    m_Celebration->SetActive(true);
    co_await SlidePrizeCard(0, "SPIN FIRST");
    // From here the player can spin again, though this prize is not yet paid; the SettleSpin that
    // opens Spin covers that case.
    UIHolder->SetActive(true);
    co_await Seconds(CardSeconds);

    m_Shower->Send(WheelPrize::Of(prize).payout, *m_Celebration);
    co_await SlidePrizeCard(-CardTravel, "SPIN SECOND");
    Log::Info("SPIN FINISH");
    GameAudioController::PlayMysteryCardPickup();
    // Nothing after this call may wait, because SettleSpin stops the menu's routines, this one
    // among them.
    SettleSpin();
    homeButton->SetActive(true);
}

Routine MenuWheelSpin::SlidePrizeCard(float x, const char* logLine) {
    Log::Info("{}", logLine);
    for (float t = 0; t < SlideEnd; t += SlideRate * Time::Delta()) {
        co_await NextFixedStep();
        const Vec3 position = prizeHolder->LocalPosition();
        // Starts from the current position at each step, so the card covers a growing share of a
        // shrinking gap and ends near x rather than exactly on it.
        prizeHolder->SetLocalPosition({Lerp(position.x, x, t), position.y, 0});
    }
}

void MenuWheelSpin::SettleSpin() {
    // Clearing the flag before paying is what makes the payment happen once: a second call finds
    // it false and leaves.
    if (!std::exchange(m_IsUnpaid, false)) return;
    StopAllRoutines();
    StopWheel();
    GiveReward();
    prizeHolder->SetActive(false);
    m_Celebration->SetActive(false);
}

void MenuWheelSpin::GiveReward() {
    // A copy, so that doubling the chests (1 becomes 2) leaves the prize table as it is.
    Prize payout = WheelPrize::Of(prize).payout;
    if (prize == PRIZES::FREECHEST && CharacterData::Selected().doublesChests) payout.amount *= 2;
    payout.Pay();
}
