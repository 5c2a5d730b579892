#pragma once

#include "platform/scene/Component.h"

class Button;
class Slider;
class Text;

/// The first thing a new player sees: it asks for their age with a slider and hands over to the consent form.
class SliderAgePage : public Component {
public:
    /// The run controller must have been assembled; it is the one that shows the page.
    static void Assemble();

    void OnSliderChange();
    void OkayButtonClicked();
    void ClosePopup();

private:
    void FrameStep() override;

    Handle<SceneObject> Parent;
    Handle<Slider> AgeSlider;
    Handle<Text> AgeText;
    Handle<Button> OkayButton;
};
