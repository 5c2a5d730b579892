/*
 * Declares what the weekly board keeps between frames: the rows to destroy at the next clearing,
 * the widgets of each medal tier, and the flag that limits building to once per opening.
 */
#pragma once

#include <array>
#include <vector>

#include "menus/stack/IMenu.h"
#include "rewards/timers/KTCollectableRun.h"

class Text;

/// The on-line board: this week's scores by medal tier, with a countdown to the next week.
class MenuLeaderboard : public IMenu {
public:
    static MenuLeaderboard* Assemble() { return Load<MenuLeaderboard>("MenuLeaderboard"); }

    // StartStep calls Start on each of these, so the list must be filled by then and hold no null
    // pointers.
    std::vector<std::shared_ptr<KTCollectableRun>> CollectablePlayers;
    /// Another screen's copy of the countdown, if one is set.
    Handle<Text> DeathScreenTimeBeforeReset;

    void Show() override;
    void OnBackButtonPressed() override;

    void OpenTopRunOnClick();
    void OpenHighscoresOnClick();
    void OpenCollectOnClick() {}
    void GetResultOnClick();
    void FacebookConnect();
    void SetUpFriendsHighscoresPage() {}

    void ClearWeekly() { Clear(WeeklyLeaderBoardEntries); }
    void ClearFriendsBoard() { Clear(FriendsLeaderBoardEntries); }
    void ClearCollect() { Clear(CollectEntries); }

private:
    using Rows = std::vector<Handle<SceneObject>>;

    // The widgets of one medal tier: its rows go under parent, empty shows while it has none, and
    // best carries its top score.
    struct Tier {
        Handle<SceneObject> parent, empty;
        Handle<Text> best;
    };

    static void Clear(Rows& rows);

    void Bind(const Layout& layout) override;
    void StartStep() override;
    void FrameStep() override;

    void SelectTab(bool weekly);
    void SetUpWeeklyPage();
    void CheckTimeBeforeReset();

    /// By PlayerEntry::PlayerRank.
    std::array<Tier, 6> m_Tiers;
    Handle<Button> TopRun, Highscores;
    Handle<SceneObject> TopRunPanel, HighscoresPanel, CollectPanel, Connecting;
    Handle<Text> TimeBeforeReset;
    Rows WeeklyLeaderBoardEntries, FriendsLeaderBoardEntries, CollectEntries;
    // True once the rows of the current opening are built; opening the weekly tab sets it back to
    // false.
    bool openedWeekly = false;
};
