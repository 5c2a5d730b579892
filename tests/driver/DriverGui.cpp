/// The driver's reach into the editor's GUI.

#include "driver/Driver.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"

namespace {

// An area in front of the name narrows the match: "Tile Explorer/B" is cut to "B" for controls in
// the area Tile Explorer, and compared whole for those elsewhere. A field answers to its name
// only, not to its label.
bool IsCalled(const GuiControl& control, const std::string& name) {
    const std::string prefix = control.area + '/';
    const std::string_view own = std::string_view(name).substr(name.starts_with(prefix) ? prefix.size() : 0);
    return control.name == own || (control.label == own && !control.isField);
}

/// Buttons before texts, those in plain view first, and of equals the one laid out last.
std::optional<GuiControl> FindControl(const std::string& name) {
    // Tuples compare from the left, so a covered button still outranks a text in plain view.
    const auto rank = [](const GuiControl& control) {
        return std::tuple(control.isButton, control.coveredBy.empty(), !control.scrolledOutOf);
    };
    std::optional<GuiControl> best;
    for (const GuiControl& control : Gui::Controls()) {
        // With >= and not >, a later control of equal rank replaces the earlier one.
        if (IsCalled(control, name) && (!best || rank(control) >= rank(*best))) best = control;
    }
    return best;
}

}  // namespace

std::vector<WidgetInfo> Driver::VisibleWidgets() {
    auto widgets = Canvas::VisibleWidgets();
    for (const GuiControl& control : Gui::Controls()) {
        if (control.scrolledOutOf) continue;
        // A text gets an empty name after its area, as in "Logs/", and is told by its label.
        const std::string name = fmt::format("{}/{}", control.area, control.isButton ? control.name : "");
        widgets.push_back({name, control.label, control.isButton, control.isButton, control.screenRect, nullptr});
    }
    return widgets;
}

// Looks the control up anew at each check, because the GUI may lay it out elsewhere or drop it in
// the meantime.
Vec2 Driver::ReachControl(const std::string& name) {
    constexpr float Patience = 10;
    std::optional<GuiControl> control;
    const bool reached = RunUntil(
        [&] {
            // Keeps the last finding beside the new one; the control counts as reached only when
            // its rectangle is the same in both, so a tap does not aim at something still moving.
            const auto before = std::exchange(control, FindControl(name));
            if (!control || !control->coveredBy.empty()) return false;
            if (const auto list = control->scrolledOutOf) {
                Input::FeedMouseMove(list->Centre());
                // The pointer goes over the list first, so that the wheel acts there. With the
                // list's centre at y 300, a control at y 500 turns it by 1 and one at y 100 by -1.
                Input::FeedWheel(control->screenRect.y > list->Centre().y ? 1 : -1);
                return false;
            }
            return before && before->screenRect == control->screenRect;
        },
        Patience);

    if (reached) return control->screenRect.Centre();
    if (!control) throw std::runtime_error("no visible control has that name or label");
    throw std::runtime_error(fmt::format("it is covered by \"{}\"", control->coveredBy));
}
