#pragma once

#include <functional>

#include "menus/stack/IMenu.h"

class Button;
class GamePlayer;
class Image;
class Text;

/// The offer of a revive after a crash: for gems, for a video or, the very first time, for free. When its countdown
/// runs out the run ends, after an interstitial if one is due.
class MenuResurrection : public IMenu {
public:
    static constexpr float TIME_ALLOWED = 3;

    static inline int resurrectionCost = 1;

    static void Assemble();

    /// Active while the end of the run waits for an interstitial.
    Handle<SceneObject> LoadingAd;

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;

    void ButtonSaveMeOnClick();
    void ButtonVideoOnClick();
    void ButtonTutorialOnClick();
    void TapToSkipOnClick();
    /// Ends the run.
    void BackButtonOnClick();
    void VideoWatched();
    /// Ends the run that was waiting for an interstitial, once.
    void CloseInter();

    Routine AnimatedHide(std::function<void()> finishAction);
    Routine ResumeGame();

private:
    void Bind(const Layout& layout) override;
    void StartStep() override;

    void ShouldGiveReward();
    Routine AnimatedShow();
    Routine CountdownMenu();
    Routine WaitOnGemsPurchased();
    Routine FreeRevive();
    void Revive();
    Routine CameraBlockTimer();
    void DisableLoadAdPanel();

    Handle<GamePlayer> m_GamePlayer;
    Handle<Button> ButtonSaveMe;
    Handle<SceneObject> freeRevive, SaveMePanel, normalHolder, extraReward;
    Handle<Text> GemsCostTextFront, CurrentGems, extraRewardText;
    Handle<Image> TimerFill, extraRewardSprite;

    /// The place in the rotation of bonuses that the next showing offers.
    int deathReward = 0;
    float timeInCountdown = 0;
    /// Cleared by whichever way out of the offer comes first.
    bool m_Showing = false;
    RoutineHandle m_Countdown;
};
