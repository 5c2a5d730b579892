#pragma once

#include "menus/stack/IMenu.h"

class Text;

/// Winds a run up and counts out its score and coins. It stays on the stack beneath whatever follows it.
class MenuEndOfLevel : public IMenu {
public:
    static void Assemble();

    /// While it is active, only the home button itself leads home.
    Handle<SceneObject> playBlocker;

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override { HomeButtonOnClick(false); }

    /// `clicked` tells the home button from the back key and from the buttons that pass through the main menu.
    void HomeButtonOnClick(bool clicked);
    void PlayButtonOnClick();
    void ChestsButtonOnClick();
    void CharacterButtonOnClick();
    void BoostsButtonOnClick();
    void DoubleRewardButtonOnClick();

    void MakeCharacter(int id, int costume);
    /// Feeds the run's score to the achievements, once per run.
    void IncrementAchievements();
    /// Counts a run for the pacing of adverts.
    void ProcessAds();

private:
    void Bind(const Layout& layout) override;
    void StartStep() override;

    void ShowTotals(int score, int coins);
    void AnnounceFinishedWord();
    Routine AnimatedShow();
    Routine TallyScores();
    /// Counts from 0 in the label, if there is one, and jumps to the total once it is less than `snap` away.
    static Routine CountUp(Handle<Text> label, int total, int snap);

    Handle<Text> scoreTxt, multiplierTxt, coinsTxt, coinMultTxt, m_BestText;
    Handle<SceneObject> doubleRewardButton, chestsBlocker, m_NewBest;
    Handle<SceneObject> characterObj, characterBikeHolder;
    float TimeSinceLastAd = 0;
    int runs = 0;
};
