/*
 * Holds a number beside the text that shows it. An edit is noticed when the text differs from the
 * one last taken in and the field has no focus.
 */
#include "editor/gui/TSGUIFloatWidget.h"

#include "editor/gui/EditorGUIWidget.h"
#include "editor/records/EntryText.h"

TSGUIFloatWidget::TSGUIFloatWidget(std::string name, float defaultValue) : m_Name(std::move(name)) {
    SetValue(defaultValue);
}

float TSGUIFloatWidget::OnDraw() {
    EditorGUIWidget::FormRow(m_Name, EditorGUIWidget::NumberWidth, [this] { DrawField(m_Name); });
    return m_Value;
}

float TSGUIFloatWidget::DrawField(std::string_view controlName) {
    const bool hasFocus = Gui::TextField(controlName, m_TextString, EditorGUIWidget::NumberWidth).hasFocus;
    if (!hasFocus && m_TextString != m_PreviousTextString) ParseTextValue(m_TextString);
    return m_Value;
}

// The value may be finer than its text: 1.23456 can show as 1.235, and drawing does not read that
// back.
void TSGUIFloatWidget::SetValue(float value, float shown) {
    m_Value = value;
    m_TextString = m_PreviousTextString = GeneralText(shown);
}

void TSGUIFloatWidget::ParseTextValue(std::string text) {
    m_Value = Strings::ParseFloat(text).value_or(m_Value);
    // Remembered even when it is no number, or it would be parsed again at every draw.
    m_TextString = m_PreviousTextString = std::move(text);
}
