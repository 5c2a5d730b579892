#pragma once

#include <string>
#include <vector>

#include "platform/scene/Template.h"
#include "platform/ui/widgets/Sprite.h"

class Button;
class Image;
class Text;

struct WhatsNewFeature {
    std::string Title;
    Sprite Icon;
    std::string Description;
};

/// The widgets of one row of the what's-new panel.
class NewFeature : public Component {
public:
    Handle<Text> Title, Description;
    Handle<Image> IconImage;
};

/// A panel that lists what a new version brings. Set its fields before it starts.
class MenuWhatsNew : public Component {
public:
    Handle<SceneObject> WhatsNewPanel, FeatureContentParent;
    Handle<Button> Back, Back2;
    Template FeatureItem;
    std::vector<WhatsNewFeature> Features;
    std::vector<Handle<SceneObject>> SpawnedFeatures;

    /// Closes whatever covers the panel, or else the panel.
    void OnBackBttnPressed();

private:
    void StartStep() override;
};
