/*
 * Owns the ImGui context with its style, fonts and glyph texture, and holds the records of the
 * last pass. The constructor has an order to keep: the context comes first, and the fonts come
 * before the texture, which is made from the finished atlas. During a pass, controls call
 * NextPlace before their item and Record after it, and these records are what Gui::Controls hands
 * out.
 */
#include "platform/gui/GuiState.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/storage/Resources.h"

namespace {

constexpr float FontSize = 13;
/// The typeface sits high in its line.
constexpr float FontDrop = 1;

// ImGui looks these editing roles up in KeysDown, by the key numbers under which FeedInput reports
// them.
constexpr std::pair<ImGuiKey, Key> EditingKeys[] = {
    {ImGuiKey_Tab, Key::Tab},
    {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Enter, Key::Return},
    {ImGuiKey_Escape, Key::Escape},
    {ImGuiKey_A, Key::A},
    {ImGuiKey_C, Key::C},
    {ImGuiKey_V, Key::V},
    {ImGuiKey_X, Key::X},
    {ImGuiKey_Y, Key::Y},
    {ImGuiKey_Z, Key::Z},
};

/// As 0xRRGGBBAA.
constexpr std::pair<ImGuiCol, std::uint32_t> Palette[] = {
    {ImGuiCol_Text, 0xe4e7f0ff},
    {ImGuiCol_WindowBg, 0x232632ff},
    {ImGuiCol_ChildBg, 0x00000000},
    {ImGuiCol_PopupBg, 0x1a1c26ff},
    {ImGuiCol_Border, 0x0d0e14ff},
    {ImGuiCol_Separator, 0x3a3f52ff},
    {ImGuiCol_TitleBg, 0x323749ff},
    {ImGuiCol_FrameBg, 0x13151dff},
    {ImGuiCol_FrameBgHovered, 0x1b1e2aff},
    {ImGuiCol_FrameBgActive, 0x1b1e2aff},
    {ImGuiCol_Button, 0x414860ff},
    {ImGuiCol_ButtonHovered, 0x555e7eff},
    {ImGuiCol_ButtonActive, 0xc9781aff},
    {ImGuiCol_Header, 0xff9f1c30},
    {ImGuiCol_HeaderHovered, 0xffffff18},
    {ImGuiCol_HeaderActive, 0xff9f1c60},
    {ImGuiCol_CheckMark, 0xffb840ff},
    {ImGuiCol_SliderGrab, 0xffb840ff},
    {ImGuiCol_SliderGrabActive, 0xffd080ff},
    {ImGuiCol_TextSelectedBg, 0xff9f1c70},
    {ImGuiCol_ScrollbarBg, 0x00000000},
    {ImGuiCol_ScrollbarGrab, 0x555e7eff},
};

void SetStyle() {
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {8, 8};
    style.WindowMinSize = {1, 1};
    // Text of 13 with 5.5 above and below makes a framed control 24 high, one RowHeight.
    style.FramePadding = {6, (Gui::RowHeight - FontSize) / 2};
    style.ItemSpacing = style.ItemInnerSpacing = {Gui::Gap, Gui::Gap};
    style.FrameRounding = style.GrabRounding = style.PopupRounding = 4;
    style.ScrollbarSize = 10;
    for (const auto& [role, rgba] : Palette) {
        style.Colors[role] = ImColor(static_cast<int>(rgba >> 24), static_cast<int>(rgba >> 16 & 0xff),
                                     static_cast<int>(rgba >> 8 & 0xff), static_cast<int>(rgba & 0xff));
    }
}

ImFont* AddFont(const std::string& resource) {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    const auto file = Resources::Locate(resource);
    ImFontConfig config;
    config.GlyphOffset.y = FontDrop;
    return file ? atlas.AddFontFromFileTTF(file->c_str(), FontSize, &config) : atlas.AddFontDefault();
}

Bitmap DrawGlyphs() {
    unsigned char* coverage = nullptr;
    int width = 0, height = 0;
    ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&coverage, &width, &height);
    Bitmap picture(width, height);
    // White everywhere with the shape in alpha alone, so the texture brings no colour of its own.
    for (int i = 0; i < width * height; ++i) picture.Data()[i] = {255, 255, 255, coverage[i]};
    return picture;
}

Rect ToView(const ImRect& rect) {
    // The y of the result is the lower edge: in a view 600 high, 100 to 124 from the top becomes y
    // 476 with height 24.
    return {rect.Min.x, Screen::Size().y - rect.Max.y, rect.GetWidth(), rect.GetHeight()};
}

}  // namespace

GuiState::GuiState() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // Lets ImGui give commands a vertex offset, which Paint adds, so that a list can outgrow the
    // 65536 vertices that 16-bit indices reach.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    for (const auto& [role, key] : EditingKeys) io.KeyMap[role] = static_cast<int>(key);
    SetStyle();
    // This one goes first because ImGui takes the first font as its default, which ControlScope
    // selects with a null font.
    AddFont("fonts/Tool.otf");
    boldFont = AddFont("fonts/Main.otf");
    glyphs = std::make_unique<Texture>(DrawGlyphs());
}

GuiState::~GuiState() {
    ImGui::DestroyContext();
}

void GuiState::NextPlace() {
    // The first control of a row stays where it is and later ones join its line; outside a row
    // nothing is counted.
    if (rowItems && (*rowItems)++ > 0) ImGui::SameLine();
}

// Reads ImGui's last item, so call it right after the control. Text out of sight is not recorded,
// but a button scrolled out of its list is. The pointer holds only until the next Record, which
// may move the controls.
GuiControl* GuiState::Record(std::string_view name, std::string_view label, bool isButton) {
    ImGuiWindow* window = ImGui::GetCurrentWindowRead();
    const ImRect rect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
    const float middle = rect.GetCenter().y;
    // Judged by the middle: in a list that shows 100 to 300, an item from 290 to 310 counts as out
    // of view.
    const bool isInView = middle >= window->InnerClipRect.Min.y && middle < window->InnerClipRect.Max.y;
    if (window->SkipItems || (!isButton && !ImGui::IsItemVisible())) return nullptr;

    GuiControl control{area, std::string(name.empty() ? label : name), std::string(label), isButton, ToView(rect)};
    if (!isInView) control.scrolledOutOf = ToView(window->InnerClipRect);
    // Must stay in step with controls, as FindCovers pairs the two by position.
    holders.push_back(window->RootWindow);
    return &controls.emplace_back(std::move(control));
}
