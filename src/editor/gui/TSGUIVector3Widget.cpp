/*
 * Joins three number fields into one vector. Edits flow from the fields into the position and
 * raise the event, while SetPosition goes the other way without raising it.
 */
#include "editor/gui/TSGUIVector3Widget.h"

#include "editor/gui/TSUtility.h"
#include "editor/records/Subscribers.h"

namespace {

constexpr float AxisLabelWidth = 16;
/// Keys leave long fractions, which the fields have no room for.
constexpr double ShownPerUnit = 1000;

}  // namespace

void TSGUIVector3Widget::OnDraw() {
    Gui::Row([this] {
        for (int axis = 0; axis < 3; ++axis) {
            TSGUIFloatWidget& widget = m_Widgets[axis];
            TSUtility::Label(fmt::format("{}:", widget.Name()), GuiStyle(), AxisLabelWidth);
            const float value = widget.DrawField(fmt::format("{} {}", m_Name, widget.Name()));
            // Listeners get the whole vector, with the axes after this one as they were before
            // this draw.
            if (Change(m_Position[axis], value)) OnPositionChanged.Raise(m_Position);
        }
    });
}

void TSGUIVector3Widget::SetPosition(Vec3 position) {
    // An unchanged position leaves the texts alone, and with them what is being typed.
    if (Change(m_Position, position)) UpdateStrings();
}

void TSGUIVector3Widget::UpdateStrings() {
    for (int axis = 0; axis < 3; ++axis) {
        // Rounds only the text: 1.23456 becomes 1234.56, then 1235, and shows as 1.235.
        const auto shown = static_cast<float>(std::round(m_Position[axis] * ShownPerUnit) / ShownPerUnit);
        m_Widgets[axis].SetValue(m_Position[axis], shown);
    }
}
