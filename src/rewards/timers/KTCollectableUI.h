#pragma once

#include <memory>

#include "platform/scene/Component.h"

class Button;
class Image;
class Text;
struct KTCollectableRun;

/// The row of a list that shows a KTCollectableRun and pays it out.
class KTCollectableUI : public Component {
public:
    /// Adds a row for this run to the parent.
    static KTCollectableUI& Make(SceneObject& parent, std::shared_ptr<KTCollectableRun> run);

    Handle<Text> PlayerName, RunsToDo;
    Handle<Image> Icon;
    Handle<Button> Collect;
    Handle<SceneObject> AmountNeeded, Locked;
    std::shared_ptr<KTCollectableRun> CollectableRun;

    /// Connects the button, once however often it is called.
    void UpdateInfo();
    void CollectClick();

private:
    void ShowTally() const;
};
