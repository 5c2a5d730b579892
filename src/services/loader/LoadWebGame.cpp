/*
 * Plays a timed loading page and then loads the next scene. The bar follows the clock, not a load:
 * after 0.25 seconds of waiting, 0.75 of growing and 6 of filling, about 7 in all, the spinners
 * appear and the background load begins.
 */
#include "services/loader/LoadWebGame.h"

#include "foundation/events/ButtonEventHandler.h"
#include "foundation/gui/DrawingSettings.h"
#include "foundation/helpers/QLUtility.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"

namespace {

const Vec2 BackgroundSize{650, 570};
constexpr float SecondsBeforeGrowing = 0.25f;
constexpr float SecondsGrowing = 0.75f;
constexpr float SecondsFilling = 6;
constexpr float SpinnerDegreesPerSecond = 6;

}  // namespace

void LoadWebGame::Assemble() {
    const Scenes::Assembly assembly;
    const Layout layout = Layout::Load("LoadWebGame");
    auto& loader = layout.Root().Add<LoadWebGame>();
    layout.Bind(loader.m_Background, "Background");
    layout.Bind(loader.m_LoaderParent, "LoaderParent");
    layout.Bind(loader.m_LoadingLabel, "LoadingLabel");
    layout.Bind(loader.m_Spinners, "Spinner");
    layout.Bind(loader.m_LoadingBar, "LoadingBar");
    loader.SponsorButton = &layout.Object("SponsorButton").Add<ButtonEventHandler>();
    layout.OnClick("SponsorButton", loader.SponsorButton.Get(), &ButtonEventHandler::OnClick);
}

void LoadWebGame::StartStep() {
    ShowSpinners(false);
    SponsorButton->onTouchUpInside.Connect(this, &LoadWebGame::OnSponsorClick);
    m_LoadingBar->fillAmount = 0;
    CoverScreen();
    Time::TargetFrameRate = 60;
    m_LoaderParent->SetLocalScale(Vec3(0.0001f));
    StartRoutine(Load());
}

void LoadWebGame::FrameStep() {
    const Vec3 turn(0, 0, SpinnerDegreesPerSecond * Time::Delta());
    // The first and last spinners turn opposite ways, at 6 degrees a second one full turn a
    // minute. The list must not be empty, as front and back need an element.
    m_Spinners.front()->Rotate(turn);
    m_Spinners.back()->Rotate(-turn);
}

void LoadWebGame::CoverScreen() const {
    DrawingSettings::DetectDimensions();
    Vec2 pixels = BackgroundSize * DrawingSettings::WidthMultiplier();
    // The width decides first; if the picture then falls short of the screen's height, the height
    // decides instead. At a width multiplier of 1 it is 570 high, so a screen 900 high takes the
    // second size.
    if (pixels.y < Screen::Size().y) pixels = BackgroundSize * DrawingSettings::HeightMultiplier();
    UiRect::Of(*m_Background).SetSize(pixels / Canvas::Scale());
}

void LoadWebGame::ShowSpinners(bool shown) const {
    m_LoadingLabel->SetActive(shown);
    for (const auto& spinner : m_Spinners) spinner->SetActive(shown);
}

Routine LoadWebGame::Load() {
    co_await Seconds(SecondsBeforeGrowing);
    QLUtility::TweenScaleEaseInOut(m_LoaderParent, SecondsGrowing, Vec3(1));
    // The tween is not awaited, so a pause of the same length keeps the bar from filling until the
    // growth is over.
    co_await Seconds(SecondsGrowing);
    co_await FillLoadingBar(SecondsFilling);
    ShowSpinners(true);
    Scenes::LoadInBackground("Demo");
}

Routine LoadWebGame::FillLoadingBar(float barLoadingTime) {
    for (float elapsed = Time::Delta(); elapsed < barLoadingTime; elapsed += Time::Delta()) {
        m_LoadingBar->fillAmount = elapsed / barLoadingTime;
        co_await NextFrame();
    }
    // The loop ends before it draws a full bar, so that is done here. A time of 0 skips the loop
    // and with it the division.
    m_LoadingBar->fillAmount = 1;
}
