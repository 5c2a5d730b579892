#pragma once

#include "rewards/chests/ChestOpening.h"
#include "rewards/flight/Prize.h"

class Image;
class Text;

/// One card of an opened chest. It has a back, and a face with the reward's icon and value.
class RewardCard : public Component {
public:
    /// Makes a card of the objects of the piece "RewardCard".
    static RewardCard& Adopt(const Layout& piece);

    Handle<Image> rewardIcon;
    ChestOpening::REWARDTYPE type = ChestOpening::REWARDTYPE::COINS;
    int rewardValue = 0;
    Handle<Text> rewardValueText;
    /// Its resting place, within its parent, and its scale there.
    Vec2 startPosition{0}, startScale{1};

    Prize GetPrize() const;
    /// Shows it `size` times as large as at rest, turned about its upright axis from its back (0) to its face (1).
    void Pose(Vec2 position, float size, float turned) const;

private:
    Handle<SceneObject> m_Face, m_Back;
};

class UpdateRewardCard : public Component {};
class MenuBoost : public Component {};
class MenuFreeGift : public IMenu {};
