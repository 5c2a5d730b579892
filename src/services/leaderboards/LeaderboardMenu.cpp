/*
 * Ranks the player among ten stored rivals and shows the result in eleven rows. StartStep restores
 * the saved rivals and adds at least one new one, then each Show or confirmed name sorts the list,
 * places the player and saves the best ten. The list must hold ten rivals before OrganiseScores or
 * SaveScores runs, since both read that many unchecked.
 */
#include "services/leaderboards/LeaderboardMenu.h"

#include "menus/stack/NMenuManager.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Resources.h"
#include "profile/PlayerData.h"
#include "services/leaderboards/LeaderboardObject.h"

namespace {

constexpr size_t RivalCount = 10;
constexpr int RivalScoreLimit = 500000;

/// The rank to show below the top ten, by how far the player trails the tenth.
int DrawRank(std::int64_t gap) {
    struct Band {
        std::int64_t gapBelow;
        int fromRank, rankBelow;
    };
    // The first band whose limit exceeds the gap wins: 1200 is not below 500 but is below 5000, so
    // the rank is drawn from 16 and 50. The last limit lies above any difference of two ints, so
    // the search always finds a band.
    static constexpr Band Bands[] = {{500, 11, 16}, {5000, 16, 50}, {50000, 50, 150}, {INT64_MAX, 150, 9999}};
    const Band& band = *std::ranges::find_if(Bands, [gap](const Band& each) { return gap < each.gapBelow; });
    return Random::Range(band.fromRank, band.rankBelow);
}

}  // namespace

void LeaderboardMenu::Assemble() {
    const Scenes::Assembly assembly;
    NMenuManager::Manager->leaderboardMenu = Load<LeaderboardMenu>("LeaderboardMenu");
}

void LeaderboardMenu::Bind(const Layout& layout) {
    for (size_t index = 0; index <= RivalCount; ++index) {
        const Layout row = layout.Within(fmt::format("rankObjects{}", index));
        rankObjects.emplace_back(&row.Root().Add<LeaderboardObject>(row));
        // Each row binds the same handle, so after the loop it refers to the last row, the only
        // one whose rank changes.
        row.Bind(bottomRank, "Rank");
    }
    layout.Bind(namePopup, "namePopup");
    layout.Bind(nameField, "nameField");
    layout.OnClick("homeBtn", this, &LeaderboardMenu::OnHomeBtnPressed);
    layout.OnClick("closeBtn", this, &LeaderboardMenu::OnHomeBtnPressed);
    layout.OnClick("confirmBtn", this, &LeaderboardMenu::OnConfirmBtnPressed);
    nameField->onEndEdit.Connect(this, [this](const std::string&) {
        // Editing can end without Return, and that must not confirm the name.
        if (std::ranges::count(Input::TypedKeys(), Key::Return) > 0) OnConfirmBtnPressed();
    });
}

void LeaderboardMenu::StartStep() {
    const Json names = Resources::ReadJson("data/rivalNames.json");
    for (const Json& name : names.Items()) namePool.push_back(name.AsText());
    LoadScores();
    // Runs at least once, so a full list of ten gets an eleventh rival, who pushes out the weakest
    // at the next sorted save. A first launch draws ten.
    do {
        GenerateScore();
    } while (playerScores.size() < RivalCount);
    SaveScores();
}

void LeaderboardMenu::LoadScores() {
    for (const std::string& piece : Strings::Split(PlayerData::PlayerScores.Get(), ',')) {
        const auto fields = Strings::Split(piece, '/');
        // A piece that is not exactly a name and a number is skipped, and StartStep makes up for
        // the loss.
        const auto score = fields.size() == 2 ? Strings::ParseInt(fields[1]) : std::nullopt;
        if (score && playerScores.size() < RivalCount) playerScores.push_back({fields[0], *score});
    }
}

void LeaderboardMenu::GenerateScore() {
    // A copy is needed, since the next line erases that text from the pool so that it is not drawn
    // twice in one launch.
    const std::string name = Random::Pick(namePool);
    std::erase(namePool, name);
    playerScores.push_back({name, Random::Range(0, RivalScoreLimit)});
}

// Writes "name/score" pieces joined by commas, so a rival's name must contain neither sign to be
// read back.
void LeaderboardMenu::SaveScores() const {
    std::vector<std::string> pieces;
    for (const PlayerScore& rival : std::span(playerScores).first(RivalCount))
        pieces.push_back(fmt::format("{}/{}", rival.playerName, rival.score));
    PlayerData::PlayerScores = fmt::format("{}", fmt::join(pieces, ","));
}

void LeaderboardMenu::OrganiseScores() {
    // Of two equal scores, the later in the list comes first.
    std::ranges::stable_sort(playerScores, {}, &PlayerScore::score);
    std::ranges::reverse(playerScores);

    const PlayerScore player{PlayerData::PlayerName, TruncateToInt(PlayerData::BestScore)};
    size_t place = 0;
    while (place < RivalCount && playerScores[place].score > player.score) ++place;
    // Rivals below the player move down one row. With rivals at 900, 700 and 700 and the player at
    // 700, `place` is 1: row 0 shows rival 0, row 1 the player and row 2 rival 1. A tie thus goes
    // to the player.
    for (size_t row = 0; row <= RivalCount; ++row) {
        rankObjects[row]->SetData(row == place ? player : playerScores[row < place ? row : row - 1], row == place);
    }
    // Widened first, so that the difference cannot overflow an int.
    const std::int64_t gap = std::int64_t{playerScores[RivalCount - 1].score} - player.score;
    bottomRank->text = place < RivalCount ? "11" : std::to_string(DrawRank(gap));
    SaveScores();
}

void LeaderboardMenu::Show() {
    IMenu::Show();
    OrganiseScores();
    namePopup->SetActive(PlayerData::PlayerName == "You");
}

void LeaderboardMenu::OnHomeBtnPressed() {
    NMenuManager::Manager->DisplayMainMenu();
}

void LeaderboardMenu::OnConfirmBtnPressed() {
    if (!Strings::Trim(nameField->text).empty()) PlayerData::PlayerName = nameField->text;
    OrganiseScores();
    namePopup->SetActive(false);
}
