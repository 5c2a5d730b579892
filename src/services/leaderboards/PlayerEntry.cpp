/*
 * Binds and colours one row of the board. Its creator sets the rank and flags, then calls SetUp,
 * and after that MarkAsPlayer if the row is the player's own.
 */
#include "services/leaderboards/PlayerEntry.h"

#include "platform/ui/Ui.h"

namespace {

/// By PlayerRank.
constexpr std::array Medals{"gem", "crown", "trophy", "medal", "star", ""};
// Follows the order of PlayerRank, one colour for each of its six values, because SetUp indexes it
// by rank.
constexpr std::array TierColours{"purple", "teal", "marigold", "grey", "brown", "sand"};

}  // namespace

PlayerEntry::PlayerEntry(const Layout& row) {
    row.Bind(EntryBG, "");
    row.Bind(PlayerName, "PlayerName");
    row.Bind(PlayerScore, "PlayerScore");
    row.Bind(ProfilePicture, "ProfilePicture");
    row.Bind(ProfilePictureBG, "ProfilePictureBG");
    row.Bind(PlayerMedal, "PlayerMedal");
}

void PlayerEntry::SetUp() const {
    const auto rankNo = static_cast<size_t>(rank);
    // Tints white with the tier's colour, or with sky for a friend: 35% on odd rows and 20% on
    // even ones, so neighbours can be told apart.
    EntryBG->colour =
        Lerp(Colour::White, Styles::GetColour(IsFriends ? "sky" : TierColours[rankNo]), IsOdd ? 0.35f : 0.2f);
    PlayerMedal->sprite = Medals[rankNo];
    PlayerMedal->SetActive(rank != PlayerRank::Unranked);
}

void PlayerEntry::MarkAsPlayer() const {
    EntryBG->colour = Styles::GetColour("blue");
    PlayerName->colour = PlayerScore->colour = Colour::White;
}

void PlayerEntry::StartStep() {
    // IsEmpty has to be set before this step runs; such a row keeps just its name and background.
    if (!IsEmpty) return;
    for (const Widget* widget : std::array<Widget*, 4>{PlayerScore, ProfilePicture, ProfilePictureBG, PlayerMedal})
        widget->SetActive(false);
}
