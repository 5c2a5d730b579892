#pragma once

#include "platform/ui/controls/PointerArea.h"

/// A value chosen by dragging sideways. It moves the object named "Knob" below it along that object's parent, and fills
/// the image named "Fill".
class Slider : public PointerArea {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Signal<float> onValueChanged;

    float Value() const { return m_Value; }
    /// Clamps, and raises `onValueChanged` if that is a change.
    void SetValue(float value);
    void SetValueSilently(float value);

    void Arrange() override;

private:
    void Pressed(const PointerEvent& event) override { Dragged(event); }
    void Dragged(const PointerEvent& event) override;

    float m_Value = 0;
};
