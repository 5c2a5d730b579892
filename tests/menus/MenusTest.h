#pragma once

#include <algorithm>

#include "driver/GameTest.h"
#include "menus/stack/NMenuManager.h"
#include "platform/ui/Canvas.h"

/// The real game, with the means to look at its screens.
class MenusTest : public GameTest {
protected:
    static NMenuManager& Menus() { return *NMenuManager::Manager; }

    /// The widgets on screen that have this name or this label.
    static int CountVisible(std::string_view nameOrLabel) {
        return static_cast<int>(std::ranges::count_if(Canvas::VisibleWidgets(), [&](const WidgetInfo& widget) {
            return widget.name == nameOrLabel || widget.label == nameOrLabel;
        }));
    }
    static bool IsVisible(std::string_view nameOrLabel) { return CountVisible(nameOrLabel) > 0; }

    /// What the visible widget of this name reads; empty when there is none.
    static std::string LabelOf(std::string_view name) {
        for (const WidgetInfo& widget : Canvas::VisibleWidgets()) {
            if (widget.name == name) return widget.label;
        }
        return "";
    }
};
