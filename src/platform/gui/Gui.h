#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/gui/GuiStyle.h"

/// A control or a text of the last GUI pass. Its rectangles are pixels of the view with y up, as Input's are.
struct GuiControl {
    /// A field's label is what it holds; other controls are mostly named after their labels.
    std::string area, name, label;
    bool isButton = false;
    Rect screenRect;
    bool isField = false;
    /// The area or open list that lies over its centre, if any.
    std::string coveredBy;
    /// The part of its list that shows, when it is scrolled out of that.
    std::optional<Rect> scrolledOutOf;
};

/// The immediate-mode GUI of the tools. Every frame one pass lays it out and takes input, whether or not it is drawn.
/// Places are pixels of the view, from its top left corner. Controls follow each other downwards, or sideways in a row.
class Gui {
public:
    using Contents = std::function<void()>;

    enum class Look {
        Panel,
        /// A strip of one row, above a panel.
        Header,
        /// Floats above the panels and shows its name as a title.
        Window,
        /// A see-through sheet that takes no input and is as high as its contents.
        Note,
    };
    enum class TextEffect { Shadow, Outline };

    struct FieldState {
        bool changed = false;
        bool hasFocus = false;
    };

    /// A width or height that takes what is left.
    static constexpr float Fill = -1;
    static constexpr float RowHeight = 24;
    static constexpr float Gap = 4;

    /// While a text field has the focus, the GUI captures the keyboard.
    static void RunPass(const Contents& contents);
    /// Forgets everything, until the next pass.
    static void Close();
    /// Draws the last pass; needs the graphics device.
    static void Draw();
    /// The letters that the last pass draws, read back from the glyphs in its draw lists, in their order and without
    /// blanks: what the screen shows, where a control's label may say otherwise.
    static std::string DrawnLetters();
    /// In the order they were laid out.
    static const std::vector<GuiControl>& Controls();
    static Vec2 Pointer();
    /// The pointer is over the GUI or in use by it, so the scene should not see it.
    static bool HasPointer();

    // Layout
    static void Area(const std::string& name, Rect rect, Look look, const Contents& contents);
    /// Puts the present window above the others.
    static void BringToFront();
    static void Row(const Contents& contents);
    /// A list that scrolls, and leaves room below it for this many rows.
    static void Scroll(int rowsBelow, const Contents& contents);
    /// At the end of a list: it keeps its last line in view, unless it has been scrolled back.
    static void FollowEnd();
    static void Space(float pixels);
    static void Rule();
    /// In a row: moves on so that this much is left.
    static void LeaveWidth(float width);
    /// The width of each of so many controls that share what is left of a row.
    static float ShareOfWidth(int controls);

    // Controls. A name tells apart those whose labels do not. A label or an item is drawn without its control
    // characters, line breaks among them, as its text may come from a server, and with its secrets masked; a field
    // that holds a secret shows stars.
    /// Wraps, unless it is in a row; there it is cut off at `width`.
    static void Label(std::string_view text, GuiStyle style, TextEffect effect, float width = Fill);
    /// A line of a list, which lights up under the pointer.
    static void Item(std::string_view text, GuiStyle style, bool isSelected);
    static bool IsPointerOverLast();
    static bool Button(std::string_view text, Vec2 size = {Fill, RowHeight}, GuiStyle style = {},
                       std::string_view name = {});
    static bool Toggle(std::string_view text, bool isOn, std::string_view name = {});
    /// Focusing it selects all its text; Return ends the editing.
    static FieldState TextField(std::string_view name, std::string& text, float width = Fill);
    /// Returns whether its list is open.
    static bool Dropdown(std::string_view name, std::span<const std::string> items, int& index, float width = Fill);
    static float Slider(std::string_view name, float value, float least, float most);

    // These two lie at a place in the present area, outside its layout.
    static bool ButtonAt(Rect rect, std::string_view text);
    /// How far it was dragged in this frame.
    static Vec2 DragArea(Rect rect);
};
