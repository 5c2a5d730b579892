#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/gui/Gui.h"

/// Rows that the editor's forms are made of.
class EditorGUIWidget {
public:
    static constexpr float NumberWidth = 62;

    /// The title and a colon on the left, and a control of this width on the right.
    static void FormRow(std::string_view title, float controlWidth, const Gui::Contents& control);
    /// The number as it is being typed; `defaultValue` while the text is unchanged or no number.
    static float FloatArea(std::string_view title, std::string& text, float defaultValue);
    /// Two buttons side by side; returns the one that was pressed.
    static std::optional<int> ButtonPair(std::string_view first, std::string_view second);
};
