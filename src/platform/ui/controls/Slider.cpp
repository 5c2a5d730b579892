/*
 * Maps the pointer's place along a track to a value, and Arrange maps the value back to the knob
 * and the fill.
 */
#include "platform/ui/controls/Slider.h"

#include "platform/ui/widgets/Image.h"

void Slider::SetValue(float value) {
    const float before = m_Value;
    SetValueSilently(value);
    if (m_Value != before) onValueChanged.Raise(m_Value);
}

void Slider::SetValueSilently(float value) {
    // Clamping would let NaN through, and it would then stay as the value.
    if (std::isnan(value)) return;
    // Rounding comes first, so a fractional limit can still be the result. The inner max keeps the
    // bounds in order, as std::clamp requires.
    m_Value = std::clamp(wholeNumbers ? std::round(value) : value, minValue, std::max(minValue, maxValue));
}

void Slider::Dragged(const PointerEvent& event) {
    const SceneObject* knob = Object().Find("Knob");
    // The knob's anchors are fractions of its parent, so the finger is measured along that same
    // rectangle.
    const UiRect& track = knob ? UiRect::Of(*knob->Parent()) : GetRect();
    const Rect span = track.LocalRect();
    SetValue(Lerp(minValue, maxValue, InverseLerp(span.x, span.Max().x, track.ScreenToLocal(event.position).x)));
}

void Slider::Arrange() {
    const float share = InverseLerp(minValue, maxValue, m_Value);
    if (SceneObject* knob = Object().Find("Knob")) UiRect::Of(*knob).SetAnchors({share, 0.5f}, {share, 0.5f});
    const SceneObject* fill = Object().Find("Fill");
    if (Image* image = fill ? fill->Get<Image>() : nullptr) image->fillAmount = share;
}
