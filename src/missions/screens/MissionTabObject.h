#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/widgets/Sprite.h"

class Image;
class Layout;
class Mission;
class Text;

/// The tab that shows one slot's star mission.
class MissionTabObject : public Component {
public:
    explicit MissionTabObject(const Layout& tab);

    bool IsAnimating = false;

    void UpdateWithMission(const Mission& mission, bool resetPos);
    void ResetToStartPos() { IsAnimating = false; }
    /// Throbs its star, slides away and comes back with the next mission.
    void AnimateComplete(const Mission& next);

private:
    Routine CelebrateAndSwap();
    Routine ScrollOffThenOnScreen(float reach, float time);

    Handle<SceneObject> ParentObject;
    Handle<Text> Description, Progress;
    Handle<Image> ProgressFill, IconSlot;
    /// What the layout first shows in the slot.
    Sprite Icon;
    std::vector<Handle<SceneObject>> Stars;
    /// Missions live as long as the process.
    const Mission* currentMission = nullptr;
    const Mission* nextMission = nullptr;
};
