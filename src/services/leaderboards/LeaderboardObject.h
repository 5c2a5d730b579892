/*
 * Shows one name and score in a row of the layout, whose parts are bound once in the constructor
 * and refilled by each SetData.
 */
#pragma once

#include "platform/ui/Ui.h"
#include "services/leaderboards/LeaderboardMenu.h"

/// One row of the top ten.
class LeaderboardObject : public Component {
public:
    explicit LeaderboardObject(const Layout& row) {
        row.Bind(background, "");
        row.Bind(playerName, "playerName");
        row.Bind(score, "score");
    }

    // Overwrites all that an earlier call set, colour included, so a row can pass from the player
    // to a rival.
    void SetData(const LeaderboardMenu::PlayerScore& player, bool isPlayer) const {
        playerName->text = player.playerName;
        score->text = std::to_string(player.score);
        background->colour = Styles::GetColour(isPlayer ? "yellow" : "white");
    }

private:
    Handle<Image> background;
    Handle<Text> playerName, score;
};
