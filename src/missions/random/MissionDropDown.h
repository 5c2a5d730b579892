#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class Text;

/// The banner that drops in when a random mission is completed.
class MissionDropDown : public Component {
public:
    static inline Handle<MissionDropDown> instance;

    static void Assemble();

    void Show(const std::string& description, int coinReward, int xpReward);

private:
    void StartStep() override;

    Routine DropAndRise();
    Routine Slide(float from, float to, float speed);
    /// Puts the banner this far above its resting place, which lies below the run's drop-down while that is out.
    void Place(float lift);

    Handle<SceneObject> holder;
    Handle<Text> missionDesc, coins, xp;
    Vec2 targetPosition;
};
