#pragma once

#include "platform/core/Colour.h"
#include "platform/scene/Component.h"

class Image;
class Text;

/// The steps of the timed rewards' gem display, for its animation to call.
class GemsAnim : public Component {
public:
    Handle<Text> GemsScore, rewardAmount;
    Handle<Image> Gem, gem1x, gems2x, gems3x, gems4x;
    Colour GemGray = Colour::Grey;

    /// Shows the pile that goes with the ladder's step, from the first to the fourth.
    void EnableGems() const;
    void SetGemsAmount() const;
    void SetRewardAmount() const;
    void PlaySounds23() const;
};
