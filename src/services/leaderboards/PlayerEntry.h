#pragma once

#include "platform/scene/Component.h"

class Image;
class Layout;
class Text;

/// One row of the on-line board.
class PlayerEntry : public Component {
public:
    enum class PlayerRank { Diamond, Platinum, Gold, Silver, Bronze, Unranked };

    explicit PlayerEntry(const Layout& row);

    PlayerRank rank = PlayerRank::Unranked;
    bool IsEmpty = false, IsOdd = false, IsFriends = false;
    Handle<Text> PlayerName, PlayerScore;

    /// Dresses the row for its tier.
    void SetUp() const;
    void MarkAsPlayer() const;

private:
    void StartStep() override;

    Handle<Image> EntryBG, ProfilePicture, ProfilePictureBG, PlayerMedal;
};
