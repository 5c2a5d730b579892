/*
 * Runs one ImGui frame per pass and keeps the result for drawing and for queries. RunPass feeds in
 * the state of Input, lets the contents lay out controls, which record themselves in the shared
 * GuiState, then ends the frame and works out what is covered. Draw and DrawnLetters read the draw
 * data this leaves behind, so they yield nothing before the first pass or after Close. ImGui
 * counts y downwards and the view upwards, so places are flipped on the way in and out.
 */
#include "platform/gui/Gui.h"

#include <map>

#include <imgui.h>
#include <imgui_internal.h>

#include "platform/core/EnumNames.h"
#include "platform/core/Guard.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/gui/GuiState.h"
#include "platform/input/Input.h"
#include "platform/render/Painter.h"

namespace {

constexpr float ShortestFrame = 0.001f;

float FlipY(float y) {
    return Screen::Size().y - y;
}

void FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    // ImGui requires a step above zero, so a frame in which no time has passed counts as a
    // millisecond.
    io.DeltaTime = std::max(Time::RealDelta(), ShortestFrame);
    io.MousePos = {Gui::Pointer().x, Gui::Pointer().y};
    io.MouseWheel = Input::WheelDelta();
    for (const MouseButton button : EnumValues<MouseButton>()) {
        io.MouseDown[static_cast<int>(button)] = Input::IsDown(button);
    }
    for (const Key key : EnumValues<Key>()) io.KeysDown[static_cast<int>(key)] = Input::IsHeldForTyping(key);
    io.KeyCtrl = Input::IsHeldForTyping(Key::Control);
    io.KeyShift = Input::IsHeldForTyping(Key::Shift);
    io.AddInputCharactersUTF8(Input::TypedText().c_str());
}

/// An open list takes every click, so it covers whatever is not in it.
const ImGuiWindow* WindowAt(ImVec2 point) {
    const ImGuiContext& context = *ImGui::GetCurrentContext();
    if (!context.OpenPopupStack.empty()) return context.OpenPopupStack.back().Window;
    // ImGui keeps its windows from back to front, so the search runs backwards to meet the topmost
    // first. A scrolling list answers with its root window, which is also what Record notes as the
    // holder.
    for (int i = context.Windows.Size; i-- > 0;) {
        const ImGuiWindow* window = context.Windows[i];
        const bool takesInput = window->Active && !(window->Flags & ImGuiWindowFlags_NoMouseInputs);
        if (takesInput && window->OuterRectClipped.Contains(point)) return window->RootWindow;
    }
    return nullptr;
}

void FindCovers(GuiState& state) {
    for (size_t i = 0; i < state.controls.size(); ++i) {
        GuiControl& control = state.controls[i];
        // For a control scrolled out of its list, the middle of the part that shows is tested, as
        // its own place may lie under something unrelated.
        const Vec2 centre = control.scrolledOutOf.value_or(control.screenRect).Centre();
        const ImGuiWindow* top = WindowAt({centre.x, FlipY(centre.y)});
        if (top && top != state.holders[i]) control.coveredBy = top->Name;
    }
}

void Paint(Painter& painter, const ImDrawList& list, const ImDrawCmd& command) {
    const std::span<const ImDrawIdx> indices(list.IdxBuffer.Data + command.IdxOffset, command.ElemCount);
    if (indices.empty()) return;
    const auto [first, last] = std::ranges::minmax(indices);

    // Copies just the stretch of vertices that this command uses and counts its indices from
    // there: 100, 101, 102 become 0, 1, 2 beside three vertices.
    std::vector<Painter::Vertex> vertices;
    for (const ImDrawVert& vertex : std::span(list.VtxBuffer.Data + command.VtxOffset + first, last - first + 1)) {
        vertices.push_back(
            {{vertex.pos.x, FlipY(vertex.pos.y)}, {vertex.uv.x, vertex.uv.y}, std::bit_cast<Pixel>(vertex.col)});
    }
    std::vector<std::uint16_t> rebased(indices.begin(), indices.end());
    for (std::uint16_t& index : rebased) index -= first;

    const ImVec4& clip = command.ClipRect;
    // ClipRect holds left, top, right and bottom. In a view 600 high, {10, 20, 110, 70} becomes x
    // 10, y 530, width 100, height 50.
    painter.SetClip(Rect{clip.x, FlipY(clip.w), clip.z - clip.x, clip.w - clip.y});
    painter.AddTriangles(GuiState::current->glyphs.get(), vertices, rebased);
}

}  // namespace

void Gui::RunPass(const Contents& contents) {
    if (!GuiState::current) GuiState::current = std::make_unique<GuiState>();
    GuiState& state = *GuiState::current;
    state.controls.clear();
    state.holders.clear();
    state.isTyping = false;

    FeedInput();
    ImGui::NewFrame();
    Guard(contents);
    ImGui::Render();

    FindCovers(state);
    // Only now is it known whether a field has the focus, as TextField adds its answer to isTyping
    // while the contents run.
    Input::CaptureKeyboard(state.isTyping);
}

void Gui::Close() {
    GuiState::current.reset();
    Input::CaptureKeyboard(false);
}

void Gui::Draw() {
    const ImDrawData* data = GuiState::current ? ImGui::GetDrawData() : nullptr;
    if (!data) return;
    Painter painter(Screen::Viewport());
    for (const ImDrawList* list : std::span(data->CmdLists, data->CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) Paint(painter, *list, command);
    }
    painter.Flush();
}

// Copies drawn as a shadow count too, so a label "Go" with TextEffect::Shadow reads back as
// "GoGo". A letter trimmed at an edge no longer matches its glyph's corners and is left out.
std::string Gui::DrawnLetters() {
    const ImDrawData* data = GuiState::current ? ImGui::GetDrawData() : nullptr;
    if (!data) return "";
    // A letter is a quad that spans its glyph in the atlas, from the top left corner to the bottom right.
    std::map<std::pair<float, float>, const ImFontGlyph*> glyphs;
    for (const ImFont* font : ImGui::GetIO().Fonts->Fonts) {
        for (const ImFontGlyph& glyph : font->Glyphs) {
            if (glyph.Visible) glyphs.try_emplace({glyph.U0, glyph.V0}, &glyph);
        }
    }
    std::string letters;
    for (const ImDrawList* list : std::span(data->CmdLists, data->CmdListsCount)) {
        const std::span<const ImDrawVert> vertices(list->VtxBuffer.Data, list->VtxBuffer.Size);
        for (size_t i = 0; i + 4 <= vertices.size(); ++i) {
            const auto found = glyphs.find({vertices[i].uv.x, vertices[i].uv.y});
            if (found == glyphs.end()) continue;
            const ImFontGlyph& glyph = *found->second;
            if (vertices[i + 2].uv.x != glyph.U1 || vertices[i + 2].uv.y != glyph.V1) continue;
            char bytes[5];
            letters += ImTextCharToUtf8(bytes, glyph.Codepoint);
            // Together with the loop's own step this passes the whole quad; without a match the
            // search moves on by a single vertex, as other shapes need not have four.
            i += 3;
        }
    }
    return letters;
}

const std::vector<GuiControl>& Gui::Controls() {
    static const std::vector<GuiControl> none;
    return GuiState::current ? GuiState::current->controls : none;
}

Vec2 Gui::Pointer() {
    return {Input::MousePosition().x, FlipY(Input::MousePosition().y)};
}

bool Gui::HasPointer() {
    return GuiState::current && ImGui::GetIO().WantCaptureMouse;
}
