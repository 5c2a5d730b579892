#pragma once

#include <vector>

#include "platform/core/DateTime.h"
#include "platform/scene/Component.h"
#include "platform/ui/widgets/Sprite.h"

class Image;
class Text;

/// The main menu's bonus button and its reward card. Each video pays the next reward of "data/videoRewards.json", round
/// and round.
class KTAdRewards : public Component {
public:
    struct AdReward {
        enum class Reward { GEMS, Coins };

        Reward reward = Reward::GEMS;
        int amount = 0;
        Sprite icon;

        void GiveReward() const;
    };

    /// Needs the main menu.
    static void Assemble();

    /// Never empty.
    std::vector<AdReward> rewards;
    /// The reward that the next video pays.
    int adNumber = 0;

    void AdOnClick();
    /// Pays a watched video and shows the card.
    void GiveReward();
    void SetIcon();
    /// Starts the list again once the small hours are over.
    void CheckReset();

private:
    void CreationStep() override;
    void OnPauseChanged(bool paused) override;
    void OnQuit() override { Save(); }

    void Save() const;

    Handle<Image> adBtnIcon, rewardCardIcon;
    Handle<SceneObject> chestOpenScreen, rewardCard;
    Handle<Text> rewardCardText;
    DateTime lastOnlineCheck;
};
