#pragma once

#include <array>

#include "missions/xp/XPManager.h"

class Image;
class Layout;
class Text;

/// A card that shows one reward of a level.
class XPRewardObject : public Component {
public:
    /// The score multiplier, then rewards A and B.
    using Cards = std::array<Handle<XPRewardObject>, 3>;

    static Cards BindCards(const Layout& layout);
    /// Hides the cards for which the level has nothing.
    static void ShowLevel(const Cards& cards, int level, bool giveRewards);

    explicit XPRewardObject(const Layout& card);

    void ChangeReward(XPReward activeID, bool giveReward);
    /// Shows the multiplier of the player's level, or of the next one.
    void ScoreMultiReward(bool nextRank);

private:
    void ShowMultiplier(int level);

    Handle<SceneObject> holder;
    Handle<Text> nameText, scoreMultiText;
    Handle<Image> rewardImage;
};
