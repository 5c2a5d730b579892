/*
 * Turns the controls of the tools into ImGui items and records them in GuiState. A control opens a
 * ControlScope for its place, identity and text style, has ImGui lay out the item, and then calls
 * Record, which reads that item back. Labels and list items first reserve an empty item and then
 * draw their text over it. Values are passed in anew in every pass and changes go back by return
 * value or reference, so it is the caller who keeps them.
 */
#include <algorithm>

#include <imgui.h>
#include <imgui_internal.h>

#include "platform/core/Secrets.h"
#include "platform/core/Strings.h"
#include "platform/gui/GuiState.h"

namespace {

constexpr float ItemHeight = 20;
constexpr size_t LongestTyping = 1024;

/// For the span of one control: its place, its identity and the style of its text.
class ControlScope {
public:
    explicit ControlScope(GuiStyle style = {}) {
        GuiState& state = *GuiState::current;
        state.NextPlace();
        // The number keeps apart controls that share an ImGui label, such as "Item" or "##Field".
        // ImGui finds its active control again by this id, so a control inserted earlier in the
        // area shifts the ids of those after it.
        ImGui::PushID(state.nextId++);
        ImGui::PushFont(style.bold ? state.boldFont : nullptr);
        ImGui::PushStyleColor(ImGuiCol_Text, {style.colour.r, style.colour.g, style.colour.b, style.colour.a});
    }
    ~ControlScope() {
        ImGui::PopStyleColor();
        ImGui::PopFont();
        ImGui::PopID();
    }
};

/// A name or a message may come from a server: a line break or another control character in it is left out, so that
/// it cannot break its row or draw over the next one, and then a secret in it is masked, whole as it is drawn.
std::string OnOneLine(std::string_view text) {
    return Secrets::Mask(Strings::WithoutControls(text));
}

float WidthOrRest(float width) {
    // At least 1, since ImGui gives a width of zero or less a meaning of its own, and an invisible
    // button must not be empty.
    return width == Gui::Fill ? std::max(ImGui::GetContentRegionAvail().x, 1.0f) : width;
}

ImVec2 Measure(std::string_view text, float wrapWidth = 0) {
    return ImGui::CalcTextSize(text.data(), text.data() + text.size(), false, wrapWidth);
}

/// Cut off at the right edge of the last item.
void DrawText(std::string_view text, Vec2 place, Gui::TextEffect effect, float wrapWidth = 0) {
    if (text.empty() || !ImGui::IsItemVisible()) return;
    // The item must have been laid out just before: its right edge, plus a pixel for the shadow,
    // is where the text is cut.
    const ImVec4 clip(-FLT_MAX, -FLT_MAX, ImGui::GetItemRectMax().x + 1, FLT_MAX);
    const auto draw = [&](Vec2 at, ImU32 colour) {
        ImGui::GetWindowDrawList()->AddText(nullptr, 0, {at.x, at.y}, colour, text.data(), text.data() + text.size(),
                                            wrapWidth, &clip);
    };
    constexpr ImU32 Shade = IM_COL32(0, 0, 0, 90);
    // The shades go first because later drawing covers earlier. That makes two copies of the text
    // with Shadow and five with Outline.
    draw(place + Vec2(1, 1), Shade);
    if (effect == Gui::TextEffect::Outline) {
        for (const Vec2& offset : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1)}) draw(place + offset, Shade);
    }
    draw(place, ImGui::GetColorU32(ImGuiCol_Text));
}

/// Where a line of text starts that sits in the middle of the last item's height.
Vec2 TextPlace(float indent) {
    const ImVec2 corner = ImGui::GetItemRectMin();
    return {corner.x + indent, corner.y + (ImGui::GetItemRectSize().y - ImGui::GetFontSize()) / 2};
}

/// Runs a control at a place in the window, and leaves the layout where it was.
auto OutsideLayout(Rect rect, auto control) {
    // The place counts from the window's corner. Call this where no row has begun: after a row's
    // first control, NextPlace would move the cursor back to the row's line.
    const ImVec2 cursor = ImGui::GetCursorPos();
    ImGui::SetCursorPos({rect.x, rect.y});
    const auto result = control();
    ImGui::SetCursorPos(cursor);
    return result;
}

void DrawChoices(std::span<const std::string> items, int& index) {
    for (int i = 0; i < std::ssize(items); ++i) {
        const std::string item = OnOneLine(items[i]);
        ImGui::PushStyleVar(ImGuiStyleVar_SelectableTextAlign, {0, 0.5f});
        if (ImGui::Selectable(item.c_str(), i == index, 0, {0, ItemHeight - Gui::Gap})) index = i;
        ImGui::PopStyleVar();
        // Only as the list opens, so that the user can then scroll away from the choice.
        if (i == index && ImGui::IsWindowAppearing()) ImGui::SetScrollHereY();
        GuiState::current->Record("", item, true);
    }
}

}  // namespace

void Gui::Label(std::string_view text, GuiStyle style, TextEffect effect, float width) {
    const std::string shown = OnOneLine(text);
    const bool isInRow = GuiState::current->rowItems.has_value();
    const ControlScope scope(style);
    if (isInRow) {
        // Here Fill means the width of the text itself, not the rest of the row, so that more
        // controls can follow.
        ImGui::Dummy({width == Fill ? Measure(shown).x : width, RowHeight});
        DrawText(shown, TextPlace(0), effect);
    } else {
        const float wrapWidth = WidthOrRest(width);
        ImGui::Dummy({wrapWidth, Measure(shown, wrapWidth).y});
        DrawText(shown, {ImGui::GetItemRectMin().x, ImGui::GetItemRectMin().y}, effect, wrapWidth);
    }
    GuiState::current->Record("", shown, false);
}

void Gui::Item(std::string_view text, GuiStyle style, bool isSelected) {
    const ControlScope scope(style);
    ImGui::InvisibleButton("Item", {WidthOrRest(Fill), ItemHeight});
    if (isSelected || ImGui::IsItemHovered()) {
        const ImU32 colour = ImGui::GetColorU32(isSelected ? ImGuiCol_Header : ImGuiCol_HeaderHovered);
        ImGui::GetWindowDrawList()->AddRectFilled(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), colour,
                                                  ImGui::GetStyle().FrameRounding);
    }
    const std::string shown = OnOneLine(text);
    DrawText(shown, TextPlace(Gap), isSelected ? TextEffect::Shadow : TextEffect::Outline);
    GuiState::current->Record("", shown, true);
}

bool Gui::IsPointerOverLast() {
    // Asks about ImGui's last item, so it must directly follow the control, before another is
    // added.
    return ImGui::IsItemHovered();
}

bool Gui::Button(std::string_view text, Vec2 size, GuiStyle style, std::string_view name) {
    const ControlScope scope(style);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {0, 0});
    const float height = size.y == Gui::Fill ? ImGui::GetContentRegionAvail().y : size.y;
    const std::string shown = OnOneLine(text);
    const bool pressed = ImGui::Button(shown.c_str(), {WidthOrRest(size.x), height});
    ImGui::PopStyleVar();
    GuiState::current->Record(name, shown, true);
    return pressed;
}

bool Gui::Toggle(std::string_view text, bool isOn, std::string_view name) {
    const ControlScope scope;
    // The padding makes the box as high as an item: 3.5 + 13 + 3.5 = 20.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {0, (ItemHeight - ImGui::GetFontSize()) / 2});
    const std::string shown = OnOneLine(text);
    ImGui::Checkbox((shown + "##Toggle").c_str(), &isOn);
    ImGui::PopStyleVar();
    GuiState::current->Record(name, shown, true);
    return isOn;
}

Gui::FieldState Gui::TextField(std::string_view name, std::string& text, float width) {
    const ControlScope scope;
    std::string buffer = text;
    // ImGui edits in place and cannot enlarge the string, so it gets room for 1024 more bytes, the
    // closing nul among them: 5 bytes of text make a buffer of 1029. The next pass measures again
    // from the text as it is then.
    buffer.resize(text.size() + LongestTyping);
    ImGui::SetNextItemWidth(WidthOrRest(width));
    // A field keeps what it holds, to be edited; one that holds a secret shows only stars.
    const bool isSecret = Secrets::Holds(text);
    const ImGuiInputTextFlags flags = ImGuiInputTextFlags_AutoSelectAll | (isSecret ? ImGuiInputTextFlags_Password : 0);
    const bool edited = ImGui::InputText("##Field", buffer.data(), buffer.size(), flags);
    // What was typed ends at the first nul; the room behind it stays empty.
    buffer.erase(std::ranges::find(buffer, '\0'), buffer.end());
    // An edit that ends in the same text is not a change.
    const FieldState field{.changed = edited && text != buffer, .hasFocus = ImGui::IsItemActive()};
    if (field.changed) text = std::move(buffer);
    GuiState::current->isTyping |= field.hasFocus;
    if (GuiControl* control = GuiState::current->Record(name, isSecret ? Secrets::Mask(text) : text, true))
        control->isField = true;
    return field;
}

bool Gui::Dropdown(std::string_view name, std::span<const std::string> items, int& index, float width) {
    const ControlScope scope;
    // An index outside the items, such as -1, shows an empty field. The text is taken before the
    // list runs, so a new choice shows from the next pass on.
    const std::string shown = index >= 0 && index < std::ssize(items) ? OnOneLine(items[index]) : "";
    ImGui::SetNextItemWidth(WidthOrRest(width));
    const bool isOpen = ImGui::BeginCombo("##Dropdown", shown.c_str(), ImGuiComboFlags_HeightLarge);
    if (isOpen) {
        DrawChoices(items, index);
        ImGui::EndCombo();
    }
    GuiState::current->Record(name, shown, true);
    return isOpen;
}

float Gui::Slider(std::string_view name, float value, float least, float most) {
    const ControlScope scope;
    ImGui::SetNextItemWidth(WidthOrRest(Fill));
    // The empty format hides the number. The flags keep a Ctrl-click from turning the slider into
    // a text field, and the value from being rounded to the format.
    ImGui::SliderFloat("##Slider", &value, least, most, "",
                       ImGuiSliderFlags_NoInput | ImGuiSliderFlags_NoRoundToFormat);
    GuiState::current->Record(name, "", true);
    return value;
}

bool Gui::ButtonAt(Rect rect, std::string_view text) {
    return OutsideLayout(rect, [&] { return Button(text, rect.Size()); });
}

Vec2 Gui::DragArea(Rect rect) {
    return OutsideLayout(rect, [&] {
        const ControlScope scope;
        ImGui::InvisibleButton("Drag", {rect.width, rect.height});
        GuiState::current->Record("Title", "", true);
        const ImVec2 moved = ImGui::GetIO().MouseDelta;
        // Movement in the frame of the press came before the grip, so it counts as none. The
        // result has y downwards, like the rectangle of an Area.
        return ImGui::IsItemActive() && !ImGui::IsItemActivated() ? Vec2(moved.x, moved.y) : Vec2(0);
    });
}
