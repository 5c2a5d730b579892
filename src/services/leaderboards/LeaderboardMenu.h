#pragma once

#include <string>
#include <vector>

#include "menus/stack/IMenu.h"

class LeaderboardObject;
class Text;
class TextField;

/// The top ten that needs no server: the player's best score among made-up rivals, who grow stronger launch by launch.
class LeaderboardMenu : public IMenu {
public:
    struct PlayerScore {
        std::string playerName;
        int score = 0;
    };

    static void Assemble();

    void Show() override;
    void OnHomeBtnPressed();
    /// A blank entry leaves the name as it was.
    void OnConfirmBtnPressed();

private:
    void Bind(const Layout& layout) override;
    void StartStep() override;

    void LoadScores();
    void GenerateScore();
    void SaveScores() const;
    void OrganiseScores();

    std::vector<std::string> namePool;
    std::vector<PlayerScore> playerScores;
    std::vector<Handle<LeaderboardObject>> rankObjects;
    Handle<Text> bottomRank;
    Handle<SceneObject> namePopup;
    Handle<TextField> nameField;
};
