/*
 * Turns the calls made during a pass into widgets that live on between passes. FrameStep sets
 * m_Current and raises onPass; each control drawn goes through Place, which finds it by id, builds
 * its widget if there is none, and marks it as drawn. Afterwards the widgets that no call asked
 * for are destroyed. A click waits in wasClicked until the button is next drawn.
 */
#include "foundation/gui/ImmediateGui.h"

#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/Ui.h"

namespace {

constexpr float PixelsPerNotch = 40;

Json WithKey(Json style, std::string_view key, Json value) {
    return style.Set(key, std::move(value));
}

}  // namespace

ImmediateGui& ImmediateGui::Create(int order) {
    return Layout::Build(Json::Object({{"name", "ImmediateGui"}, {"order", order}})).Root().Add<ImmediateGui>();
}

bool ImmediateGui::Button(const void* id, Rect rect, const std::string& text, const GUIStyle& style) {
    Control& control = m_Current->Place(id, rect, WithKey(WithKey(style, "piece", "Button"), "label", text));
    const Layout widget(*control.object);
    widget.Get<Text>().text = text;
    // Place gives back the same widget in later passes, so the handler must be added only once.
    if (!widget.Get<::Button>().onClick.HasHandlers()) {
        widget.OnClick("", m_Current.Get(), [gui = m_Current.Get(), id] { gui->m_Controls[id].wasClicked = true; });
    }
    return std::exchange(control.wasClicked, false);
}

void ImmediateGui::Label(const void* id, Rect rect, const std::string& text, const GUIStyle& style) {
    // The style counts only when the widget is built; the text is set in every pass and may
    // change.
    m_Current->Place(id, rect, WithKey(style, "text", "")).object->Get<Text>()->text = text;
}

void ImmediateGui::DrawTexture(const void* id, Rect rect, std::shared_ptr<const Texture> texture, float alpha) {
    Image& image =
        *m_Current->Place(id, rect, Json::Object({{"image", ""}, {"keepAspect", false}})).object->Get<Image>();
    image.sprite = std::move(texture);
    image.colour = Colour::White.WithAlpha(alpha);
}

Vec2 ImmediateGui::BeginScrollView(const void* id, Rect rect, Vec2 position, Rect content) {
    SceneObject& window = *m_Current->Place(id, rect, Json::Object({{"clip", true}})).object;
    if (Input::WheelDelta() != 0 && UiRect::Of(window).ScreenRect().Contains(Input::MousePosition())) {
        // Content 1000 high in a window of 400 scrolls from 0 to 600; shorter content gives the
        // range 0 to 0 and stays at the top.
        position.y = std::clamp(position.y - Input::WheelDelta() * PixelsPerNotch, 0.0f,
                                std::max(content.height - rect.height, 0.0f));
    }
    // Place subtracts this origin: with content that starts at 0 and is scrolled by 100, a control
    // at 150 appears 50 below the window's top.
    m_Current->m_Groups.push_back({&window, content.Min() + glm::max(position, Vec2(0))});
    return position;
}

void ImmediateGui::EndScrollView() {
    // The first group is the layer itself and has to stay, as Place uses the last one.
    if (m_Current->m_Groups.size() > 1) m_Current->m_Groups.pop_back();
}

Vec2 ImmediateGui::PointerPosition() {
    return {Input::MousePosition().x, Screen::Size().y - Input::MousePosition().y};
}

void ImmediateGui::FrameStep() {
    m_Groups = {{&Object()}};
    m_Current = this;
    onPass.Raise({0, 0, Screen::Size().x, Screen::Size().y});
    m_Current = nullptr;

    std::erase_if(m_Controls, [](const auto& entry) {
        const Control& control = entry.second;
        if (!control.isDrawn && control.object) control.object->Destroy();
        return !control.isDrawn;
    });
    // Cleared only after the sweep, which needs the marks of this pass.
    for (auto& [id, control] : m_Controls) control.isDrawn = false;
}

ImmediateGui::Control& ImmediateGui::Place(const void* id, Rect rect, const Json& node) {
    Group& group = m_Groups.back();
    Control& control = m_Controls[id];
    if (!control.object)
        control.object = &Layout::Build(WithKey(node, "anchor", "topLeft"), group.parent, "ImmediateGui").Root();
    control.isDrawn = true;
    control.object->SetSiblingIndex(group.count++);

    UiRect& place = UiRect::Of(*control.object);
    place.SetSize(rect.Size() / Canvas::Scale());
    // In canvas units, with y up: at scale 2, a corner 100 right and 60 down becomes (50, -30).
    place.SetAnchoredPosition((rect.Min() - group.origin) * Vec2(1, -1) / Canvas::Scale());
    return control;
}
