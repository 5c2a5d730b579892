/*
 * Fills the weekly board by polling: opening the weekly tab clears the old rows and asks
 * Leaderboards for the scores, and the frame step builds new rows once the client has them. The
 * flag openedWeekly keeps that to one build per opening. Rows hang under the parent of their medal
 * tier, whose empty marker doubles as the sign that it has no row yet. The same frame step
 * rewrites the countdown, whether or not the panel is showing.
 */
#include "services/leaderboards/MenuLeaderboard.h"

#include "foundation/helpers/KTHelpers.h"
#include "foundation/helpers/QLUtility.h"
#include "menus/settings/MenuOptions.h"
#include "menus/stack/NMenuManager.h"
#include "platform/core/Clock.h"
#include "platform/core/EnumNames.h"
#include "platform/ui/Ui.h"
#include "player/audio/GameAudioController.h"
#include "services/leaderboards/Leaderboards.h"
#include "services/leaderboards/PlayerEntry.h"

namespace {

using PlayerRank = PlayerEntry::PlayerRank;

/// More rows than anyone scrolls through would only hold up the frame.
constexpr size_t MostRows = 300;
constexpr int LongestName = 16;

Leaderboards::Identity Player() {
    return {KTHelpers::FacebookID(), KTHelpers::FacebookAccessToken(), KTHelpers::FacebookFriendsID()};
}

// Tiers count up and ranks count down: tier 5 gives 5 - 5 = 0, Diamond, and tier 0 gives 5,
// Unranked. The result indexes m_Tiers, so the tier must lie between 0 and 5.
PlayerRank RankOf(Leaderboards::MedalTypes tier) {
    return static_cast<PlayerRank>(static_cast<int>(PlayerRank::Unranked) - static_cast<int>(tier));
}

}  // namespace

void MenuLeaderboard::Bind(const Layout& layout) {
    for (const PlayerRank rank : EnumValues<PlayerRank>()) {
        // Widget names are built from the enum, as in DiamondParent, DiamondEmpty and DiamondBest,
        // so renaming a rank breaks the match with the layout.
        Tier& tier = m_Tiers[static_cast<size_t>(rank)];
        layout.Bind(tier.parent, fmt::format("{}Parent", EnumName(rank)));
        layout.Bind(tier.empty, fmt::format("{}Empty", EnumName(rank)));
        layout.Bind(tier.best, fmt::format("{}Best", EnumName(rank)));
    }
    layout.Bind(TopRunPanel, "TopRunPanel");
    layout.Bind(HighscoresPanel, "HighscoresPanel");
    layout.Bind(CollectPanel, "CollectPanel");
    layout.Bind(Connecting, "Connecting");
    layout.Bind(TimeBeforeReset, "TimeBeforeReset");
    TopRun = &layout.OnClick("TopRun", this, &MenuLeaderboard::OpenTopRunOnClick);
    Highscores = &layout.OnClick("Highscores", this, &MenuLeaderboard::OpenHighscoresOnClick);
    // Runs are collected from friends, and there is no friends board yet, so the layout keeps this tab hidden.
    layout.OnClick("Collect", this, &MenuLeaderboard::OpenCollectOnClick);
    layout.OnClick("GetResult", this, &MenuLeaderboard::GetResultOnClick);
    layout.OnClick("HighscoresConnect", this, &MenuLeaderboard::FacebookConnect);
    layout.OnClick("Back", this, &MenuLeaderboard::OnBackButtonPressed);
}

void MenuLeaderboard::StartStep() {
    for (const auto& run : CollectablePlayers) run->Start();
}

void MenuLeaderboard::FrameStep() {
    SetUpWeeklyPage();
    CheckTimeBeforeReset();
}

void MenuLeaderboard::Show() {
    OpenTopRunOnClick();
    IMenu::Show();
}

void MenuLeaderboard::OnBackButtonPressed() {
    // An open overlay uses up the press; the screen itself goes back when there was none to close.
    if (IsPanelShowing() && !NMenuManager::Manager->CloseOverlay()) IMenu::OnBackButtonPressed();
}

void MenuLeaderboard::SelectTab(bool weekly) {
    GameAudioController::PlayMenuForward();
    for (Button* tab : {TopRun, Highscores}) {
        // The chosen tab is the one that cannot be pressed: with weekly true, TopRun gives true !=
        // true, so it turns marigold while Highscores turns blue.
        tab->interactable = (tab == TopRun) != weekly;
        tab->Object().GetInChildren<Image>()->colour = Styles::GetColour(tab->interactable ? "blue" : "marigold");
        tab->showsState = tab->interactable;
    }
    TopRunPanel->SetActive(weekly);
    HighscoresPanel->SetActive(!weekly);
    CollectPanel->SetActive(false);
    Leaderboards::Instance().LoadPlayerData();
}

void MenuLeaderboard::OpenTopRunOnClick() {
    SelectTab(true);
    // Lets SetUpWeeklyPage build again. The markers must be shown anew below, because that build
    // takes an active one to mean a tier without rows.
    openedWeekly = false;
    ClearWeekly();
    for (const Tier& tier : m_Tiers) tier.empty->SetActive(true);
    Connecting->SetActive(true);
    Leaderboards::Instance().GetWeeklyScores(Player());
}

void MenuLeaderboard::OpenHighscoresOnClick() {
    SelectTab(false);
    ClearFriendsBoard();
    Leaderboards::Instance().GetFriendsScores(Player());
}

void MenuLeaderboard::GetResultOnClick() {
    GameAudioController::PlayMenuForward();
}

void MenuLeaderboard::FacebookConnect() {
    GameAudioController::PlayMenuForward();
    NMenuManager::Manager->m_MenuSettings->FacebookLoginOnClick();
}

void MenuLeaderboard::Clear(Rows& rows) {
    // The list is emptied before its rows are destroyed, so it keeps no handle to a destroyed row.
    // Clearing an empty list does nothing.
    for (SceneObject* row : std::exchange(rows, {})) row->Destroy();
}

void MenuLeaderboard::SetUpWeeklyPage() {
    // The open tab is not asked for: scores that arrive while Highscores is shown still build the
    // weekly rows.
    if (!Leaderboards::Instance().GotWeeklyScores || openedWeekly || !IsPanelShowing()) return;
    Connecting->SetActive(false);
    openedWeekly = true;

    const auto& scores = Leaderboards::Instance().OverallWeeklyScore;
    for (size_t index = 0; index < std::min(scores.size(), MostRows); ++index) {
        const PlayerRank rank = RankOf(scores[index].key);
        const Tier& tier = m_Tiers[static_cast<size_t>(rank)];
        const Layout row = Layout::Piece("PlayerEntry", *tier.parent);
        WeeklyLeaderBoardEntries.emplace_back(&row.Root());
        auto& entry = row.Root().Add<PlayerEntry>(row);
        entry.rank = rank;
        entry.IsOdd = KTHelpers::IsOdd(static_cast<int>(index));
        // SetUp reads rank and IsOdd, so they are set first; MarkAsPlayer replaces the background
        // colour given here, so it comes later.
        entry.SetUp();
        entry.PlayerName->text = QLUtility::ShortenName(scores[index].name, LongestName);
        // At most seven significant digits: 1234567 stays whole, 12345678 becomes 1.234568E+07.
        entry.PlayerScore->text = fmt::format("{:.7G}", scores[index].score);
        if (scores[index].who == Leaderboards::RelationshipTypes::CurrentUser) entry.MarkAsPlayer();

        // The list is sorted, so a tier's first row is its best. Diamond only boasts of the best of all.
        const bool isBest = rank == PlayerRank::Diamond ? index == 0 : tier.empty->IsActiveSelf();
        if (isBest && rank != PlayerRank::Unranked) tier.best->text = fmt::format("BEST: {}", entry.PlayerScore->text);
        tier.empty->SetActive(false);
    }
}

void MenuLeaderboard::CheckTimeBeforeReset() {
    const Leaderboards& client = Leaderboards::Instance();
    const TimeSpan left = client.ResetTime - Clock::UtcNow();
    // A reset time already past gets the phrase too, so the countdown shows no negative numbers.
    TimeBeforeReset->text = client.Time <= 0 || left < TimeSpan()
                                ? "Next starts soon!"
                                : fmt::format("{} days | {} hours | {} mins | {} secs", left.Days(), left.Hours(),
                                              left.Minutes(), left.Seconds());
    if (DeathScreenTimeBeforeReset) DeathScreenTimeBeforeReset->text = TimeBeforeReset->text;
}
