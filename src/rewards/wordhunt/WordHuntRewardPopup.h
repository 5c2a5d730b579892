#pragma once

#include "platform/scene/Component.h"

class Image;
class RewardDay;
class Text;

/// Offers the reward for a completed word, over the end-of-run screen. A reward that is still owed when the game quits
/// is paid then.
class WordHuntRewardPopup : public Component {
public:
    static void Assemble();

    /// Does nothing once every day is claimed.
    void Show();
    /// Pays the day on offer and closes the popup.
    void GiveReward();

private:
    void OnQuit() override;

    Handle<SceneObject> panel;
    Handle<RewardDay> rewardDay;
    Handle<Image> rewardIcon;
    Handle<Text> rewardValue, m_DayText;
};
