/*
 * Edits a line of UTF-8 text while the field holds the single, shared focus. A tap leads to Focus,
 * which captures the keyboard; LateStep then applies the frame's keys until EndEdit gives the
 * keyboard back. Arrange and Draw only show the state, as the label's text, the placeholder and a
 * blinking caret.
 */
#include "platform/ui/controls/TextField.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/drawing/Shapes.h"
#include "platform/ui/drawing/TextBlock.h"
#include "platform/ui/widgets/Text.h"

namespace {

constexpr float CaretWidth = 3;

Handle<TextField> focused;

bool ContinuesCharacter(char byte) {
    // In UTF-8, the bytes after a character's first have 10 as their top bits.
    return (byte & 0xc0) == 0x80;
}

void DropLastCharacter(std::string& text) {
    while (!text.empty() && ContinuesCharacter(text.back())) text.pop_back();
    // Removes the lead byte, or a lone ASCII one: of C3 A9 the loop has dropped A9, and this drops
    // C3.
    if (!text.empty()) text.pop_back();
}

Text* LabelOf(const SceneObject& field) {
    const SceneObject* label = field.Find("Label");
    return label ? label->Get<Text>() : nullptr;
}

}  // namespace

TextField* TextField::Focused() {
    return focused;
}

void TextField::Focus() {
    if (focused == this) return;
    // Must come before the capture below, because EndEdit releases the keyboard.
    if (focused) focused->EndEdit();
    focused = this;
    Input::CaptureKeyboard(true);
}

void TextField::EndEdit() {
    if (focused != this) return;
    // Cleared before the signal, so a handler that calls EndEdit again does nothing and one may
    // move the focus.
    focused = nullptr;
    Input::CaptureKeyboard(false);
    onEndEdit.Raise(text);
}

void TextField::Released(bool inside) {
    if (inside) Focus();
}

void TextField::Type(const std::string& typed) {
    for (char byte : typed) {
        if (!digitsOnly || (byte >= '0' && byte <= '9')) text += byte;
    }
    while (!text.empty() && std::ssize(DecodeUtf8(text)) > maxLength) DropLastCharacter(text);
}

void TextField::LateStep() {
    if (focused != this) return;
    const std::string before = text;
    const std::vector<Key>& keys = Input::TypedKeys();
    // Backspaces act before the frame's typed text, whatever order they came in.
    for (auto count = std::ranges::count(keys, Key::Backspace); count > 0; --count) DropLastCharacter(text);
    Type(Input::TypedText());
    // A change made in the same frame as Return is reported before the edit ends.
    if (text != before) onValueChanged.Raise(text);
    if (std::ranges::any_of(keys, [](Key key) { return key == Key::Return || key == Key::Escape; })) EndEdit();
}

void TextField::Arrange() {
    if (Text* label = LabelOf(Object())) label->text = text;
    if (SceneObject* placeholder = Object().Find("Placeholder"))
        placeholder->SetActive(text.empty() && focused != this);
}

void TextField::Draw(Brush& brush) {
    const Text* label = LabelOf(Object());
    // The caret shows for the first 0.6 of each second.
    if (focused != this || !label || Repeat(Time::RealNow(), 1) > 0.6f) return;
    const Rect ink = label->InkRect();
    // Goes from the label's space to the field's, in which the brush draws.
    const Vec2 end = Object().InverseTransformPoint(label->Object().TransformPoint({ink.Max().x, ink.y, 0}));
    Shapes::DrawRectangle(brush, {end.x + CaretWidth, end.y, CaretWidth, ink.height}, label->colour);
}
