#pragma once

#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "profile/Saved.h"

class MenuDailyTask;
class RewardDay;
class stCell;

/// The daily word hunt. The word's letters lie on the track one at a time; the last one earns the next of 30 rewards,
/// and a new word starts a day later.
class DailyTaskManager : public Component {
public:
    static inline Handle<DailyTaskManager> Manager;
    /// The letter pickup that is on the track, if any.
    static inline Handle<SceneObject> LetterObject;

    /// Makes the manager, the word screen and the reward popup.
    static void Assemble();

    /// Never empty, and in lower case.
    std::string m_CurrentWord;
    /// How many of its letters are collected.
    int m_WordLetterIndex = 0;
    /// Set from the last letter until the end of a run offers the reward.
    bool showWordCompletePopup = false;
    /// Finished words whose reward is not claimed yet. It is stored, so that a reward outlives a process that dies
    /// before the end of its run.
    static inline Saved<int> RewardsOwed{"WordRewardsOwed"};
    std::vector<Handle<RewardDay>> DaysOnMainPage;

    /// Whether a word is in progress.
    bool WordAvailable() const;
    /// Zero or less once the wait is over.
    TimeSpan TimeToNextWord() const;
    const std::string& GetCurrentWord() const { return m_CurrentWord; }
    int GetCurrentLetterIndex() const { return m_WordLetterIndex; }
    /// The letters collected so far.
    std::string GetCurrentProgress() const { return m_CurrentWord.substr(0, m_WordLetterIndex); }
    /// The day that the next word earns; none once all are claimed.
    RewardDay* NextRewardDay() const;

    /// Lays the next letter on the cell, unless one is out already.
    void SpawnLetter(stCell& cell, Vec3 pos);
    void AwardLetter();
    /// Takes the letter off the track, if one is out.
    void KillLetter();

    void ResetWord();
    /// The reward of one finished word has been paid; the next end of a run offers any other that is owed.
    void RewardClaimed();
    void SetRewardDayCompleted() const;
    void Save();

private:
    void CreationStep() override;
    void OnQuit() override { Save(); }

    void SetUpWordHuntDays();
    void CompleteWord();

    Template m_LetterTemplate;
    Handle<SceneObject> PageDayParent;
    Handle<MenuDailyTask> menu;
};
