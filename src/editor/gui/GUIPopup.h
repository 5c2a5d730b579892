#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/gui/EditorGUIWidget.h"
#include "platform/core/EnumNames.h"

/// A dropdown list.
class GUIPopup {
public:
    static constexpr float Narrow = 132, Wide = 190;

    /// Returns the selected index.
    int List(std::string_view name, std::span<const std::string> items) {
        Gui::Dropdown(name, items, m_SelectedItemIndex);
        return m_SelectedItemIndex;
    }
    int GetSelectedItemIndex() const { return m_SelectedItemIndex; }
    void SetSelectedItemIndex(int index) { m_SelectedItemIndex = index; }

    /// A form row that shows `value` among the members of its enumeration, and returns the choice.
    template <class Enum>
    Enum Choose(std::string_view title, Enum value, float width = Wide) {
        static const std::vector<std::string> names = [] {
            std::vector<std::string> all;
            for (const Enum member : EnumValues<Enum>()) all.emplace_back(EnumName(member));
            return all;
        }();
        SetSelectedItemIndex(static_cast<int>(value));
        EditorGUIWidget::FormRow(title, width, [&] { List(title, names); });
        return static_cast<Enum>(m_SelectedItemIndex);
    }

private:
    int m_SelectedItemIndex = 0;
};
