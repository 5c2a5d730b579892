#pragma once

#include <string>
#include <string_view>

/// A number field that takes its text only once the editing ends. A text that is no finite number stays on show and
/// changes nothing.
class TSGUIFloatWidget {
public:
    explicit TSGUIFloatWidget(std::string name, float defaultValue = 0);

    /// As a row of a form; returns the value.
    float OnDraw();
    /// The field alone, in a row of the caller's.
    float DrawField(std::string_view controlName);

    const std::string& Name() const { return m_Name; }
    float GetValue() const { return m_Value; }
    void SetValue(float value) { SetValue(value, value); }
    void SetValue(float value, float shown);
    void ParseTextValue(std::string text);

private:
    std::string m_TextString, m_PreviousTextString;
    std::string m_Name;
    float m_Value = 0;
};
