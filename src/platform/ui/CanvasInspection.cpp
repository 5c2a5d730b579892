/*
 * Reports what can be seen on the canvas and what is wrong with its layout, without drawing. Both
 * queries walk the widgets and first drop those that show nothing. VisibleWidgets then gathers the
 * rest into one entry per object, while LayoutProblems asks ProblemOf for at most one complaint
 * per widget. Texts are masked before they leave, as they may hold secrets.
 */
#include <fmt/format.h>

#include "platform/core/Secrets.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Placement.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/ModelStage.h"
#include "platform/ui/widgets/Text.h"

namespace {

constexpr float FaintestAlpha = 0.02f;
constexpr float SmallestReadableSize = 15;
// In pixels: a smaller widget counts as unseen, and a text may lose this much at the screen's
// edge.
constexpr float Tolerance = 1;

bool IsTooSmallToSee(Rect pixels) {
    return pixels.width < Tolerance || pixels.height < Tolerance;
}

bool ShowsSomething(const Widget& widget, const Placement& placement) {
    if (const auto* text = dynamic_cast<const Text*>(&widget); text && text->text.empty()) return false;
    // Both alphas count: a colour at 0.1 under a tint at 0.1 gives 0.01 and is hidden.
    if (const auto* graphic = dynamic_cast<const Graphic*>(&widget))
        return graphic->colour.a * placement.tint.a >= FaintestAlpha;
    // These have no colour to judge by, so they count whenever they are reached; other widgets
    // that are not graphics never do.
    return dynamic_cast<const PointerArea*>(&widget) || dynamic_cast<const ModelStage*>(&widget);
}

void LabelButtonsAround(const Text& text, const std::string& label, std::vector<WidgetInfo>& widgets) {
    for (WidgetInfo& info : widgets) {
        // Finds only buttons already listed, so a button must be walked before the text inside it.
        // The first text gives the label and later ones leave it alone.
        if (info.isButton && info.label.empty() && text.Object().IsWithin(*info.object)) info.label = label;
    }
}

std::string PathOf(const SceneObject& object) {
    const std::string above = object.Parent() ? PathOf(*object.Parent()) : "";
    // A slash goes only between two names, so an unnamed root adds nothing: "Menu/Play", not
    // "/Menu/Play".
    return fmt::format("{}{}{}", above, above.empty() || object.name.empty() ? "" : "/", object.name);
}

/// Empty when all is well.
std::string ProblemOf(const Text& text, const Placement& placement) {
    // The text quoted as it is drawn.
    const auto problem = [&](std::string_view what) {
        return fmt::format("\"{}\" {}", Secrets::Mask(text.text), what);
    };
    if (text.Overflows()) return problem("overflows its box");
    if (text.FittedSize() < SmallestReadableSize) return problem("is too small to read");
    // The pixels of ink that are not shown: 200 wide with 198 shown loses 2 and is reported. Under
    // a clip the loss is accepted, since scrolled content is normally cut off.
    const Vec2 lost = placement.ToScreen(text.InkRect()).Size() - placement.ShownPart(text.InkRect()).Size();
    if (!placement.clip && std::max(lost.x, lost.y) > Tolerance) return problem("lies off screen");
    return "";
}

std::string ProblemOf(const Widget& widget, const Placement& placement) {
    if (const auto* text = dynamic_cast<const Text*>(&widget)) return ProblemOf(*text, placement);
    if (const auto* image = dynamic_cast<const Image*>(&widget); image && !image->sprite.Exists()) {
        return fmt::format("there is no sprite \"{}\"", image->sprite.Name());
    }
    const auto* button = dynamic_cast<const Button*>(&widget);
    // A button that cannot be pressed needs no handler.
    if (!button || !button->interactable || button->onClick.HasHandlers() || button->onDown.HasHandlers()) return "";
    const auto* toggle = dynamic_cast<const Toggle*>(button);
    // A toggle may be handled through its change of value alone.
    return toggle && toggle->onValueChanged.HasHandlers() ? "" : "the button has no handler";
}

}  // namespace

std::vector<WidgetInfo> Canvas::VisibleWidgets() {
    std::vector<WidgetInfo> widgets;
    WalkCanvas(WalkPurpose::Asking, [&](Widget& widget, const Placement& placement) {
        if (!ShowsSomething(widget, placement)) return;
        const auto* text = dynamic_cast<const Text*>(&widget);
        // A text is measured by its ink, since its box can be far larger than what is seen.
        const Rect shown = placement.ShownPart(text ? text->InkRect() : placement.rect);
        if (IsTooSmallToSee(shown)) return;

        SceneObject* object = &widget.Object();
        // Several widgets on one object share an entry, and the last one shown sets its rectangle.
        // Comparing with the last entry is enough while they come one after another.
        if (widgets.empty() || widgets.back().object != object)
            widgets.push_back({.name = object->name, .object = object});
        // Taken after the push, which may move the entries and would leave an earlier reference
        // dangling.
        WidgetInfo& info = widgets.back();
        info.screenRect = shown;
        if (const auto* area = dynamic_cast<const PointerArea*>(&widget)) {
            info.isButton = dynamic_cast<const Button*>(area) != nullptr;
            info.isInteractable = area->interactable;
        }
        if (text) {
            // As it is drawn.
            info.label = Secrets::Mask(text->text);
            LabelButtonsAround(*text, info.label, widgets);
        }
    });
    return widgets;
}

std::vector<std::string> Canvas::LayoutProblems() {
    std::vector<std::string> problems;
    WalkCanvas(WalkPurpose::Asking, [&](Widget& widget, const Placement& placement) {
        // Unlike VisibleWidgets, this does not drop widgets by their size on screen, so a text
        // wholly off screen still gets reported.
        if (!ShowsSomething(widget, placement)) return;
        const std::string problem = ProblemOf(widget, placement);
        if (!problem.empty()) problems.push_back(fmt::format("{}: {}", PathOf(widget.Object()), problem));
    });
    return problems;
}
