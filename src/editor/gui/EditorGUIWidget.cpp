/*
 * Lays out the rows that the editor's forms share: a titled control, a number field and a pair of
 * buttons.
 */
#include "editor/gui/EditorGUIWidget.h"

#include "editor/gui/TSUtility.h"
#include "platform/core/Strings.h"

void EditorGUIWidget::FormRow(std::string_view title, float controlWidth, const Gui::Contents& control) {
    Gui::Row([&] {
        TSUtility::Label(fmt::format("{}:", title));
        Gui::LeaveWidth(controlWidth);
        control();
    });
}

float EditorGUIWidget::FloatArea(std::string_view title, std::string& text, float defaultValue) {
    bool changed = false;
    FormRow(title, NumberWidth, [&] { changed = Gui::TextField(title, text).changed; });
    // The text itself is left as typed, even when it is no number.
    return changed ? Strings::ParseFloat(text).value_or(defaultValue) : defaultValue;
}

std::optional<int> EditorGUIWidget::ButtonPair(std::string_view first, std::string_view second) {
    std::optional<int> pressed;
    Gui::Row([&] {
        if (Gui::Button(first, {Gui::ShareOfWidth(2), Gui::RowHeight})) pressed = 0;
        // Comes second, so it wins should both report a press in one pass.
        if (Gui::Button(second)) pressed = 1;
    });
    return pressed;
}
