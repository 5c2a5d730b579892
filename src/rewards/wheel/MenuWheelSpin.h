#pragma once

#include "menus/stack/IMenu.h"
#include "platform/core/DateTime.h"

class ClipPlayer;
class Image;
class PrizeShower;
class Text;
class UiParticles;

/// The prize wheel: a free spin every four hours, and others for a video. A spin's prize is drawn as it starts, and is
/// paid once: when its card has left, or sooner if another spin starts or the game quits.
class MenuWheelSpin : public IMenu {
public:
    enum class PRIZES { COINS5000, COINS2500, COINS1000, COINS750, GEM2, GEM1, FREECHEST, JACKPOT };

    static void Assemble();

    /// When the next free spin is due, in UTC.
    DateTime plusFourHours;
    PRIZES prize = PRIZES::COINS750;
    bool spinning = false;

    void Show() override;
    /// Does nothing from the start of a spin until it has been paid.
    void OnBackButtonPressed() override;
    void BackButtonOnClick();
    void HomePressed() { BackButtonOnClick(); }

    void FreeSpin();
    void AdSpin();
    void Spin();
    /// Pays `prize`.
    void GiveReward();
    void CloseInter();

private:
    void Bind(const Layout& layout) override;
    void CreationStep() override;
    void FrameStep() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnQuit() override;

    void StoreTimer() const;
    void StopWheel();
    void SettleSpin();
    void FlickPointer(float before) const;
    Routine RotateCentreSpinner(int distance);
    Routine PrizeAnimationSlideIn();
    Routine SlidePrizeCard(float x, const char* logLine);

    Handle<Button> homeButton, freeSpin, adSpin;
    Handle<SceneObject> spinner, spinnerPos, UIHolder, prizeHolder, loadingAdPanel, m_Pointer, m_Celebration;
    Handle<Text> TimeToSpinText, prizeValueText;
    Handle<Image> prizeImage;
    Handle<ClipPlayer> rorezAnimation;
    Handle<PrizeShower> m_Shower;

    float totalDistance = 0, distanceTraveled = 0;
    bool m_IsUnpaid = false, m_UsesFreeSpin = false;
};
