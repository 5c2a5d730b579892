#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Signal.h"
#include "platform/scene/SceneObject.h"

class Texture;

/// The look of a button or a label: keys of a layout node (docs/ui.md), such as {"style": "heading"}.
using GUIStyle = Json;

/// Lets code describe controls anew in every frame, and keeps widgets on the canvas to match. Rectangles are in pixels
/// of the view, y down. `id` is any address that stays the same for one control, and tells it from the others.
class ImmediateGui : public Component {
public:
    /// Raised once a frame with the view's rectangle. The static operations may be used only by its handlers.
    Signal<Rect> onPass;

    /// Makes one as a layer of the canvas.
    static ImmediateGui& Create(int order);

    /// True in the pass after it was clicked.
    static bool Button(const void* id, Rect rect, const std::string& text, const GUIStyle& style);
    static void Label(const void* id, Rect rect, const std::string& text, const GUIStyle& style);
    static void DrawTexture(const void* id, Rect rect, std::shared_ptr<const Texture> texture, float alpha = 1);
    /// Until EndScrollView, controls are placed within `content` and cut off at `rect`. Gives the position, moved on
    /// by the mouse wheel.
    static Vec2 BeginScrollView(const void* id, Rect rect, Vec2 position, Rect content);
    static void EndScrollView();

    /// The pointer, y down.
    static Vec2 PointerPosition();

private:
    struct Control {
        Handle<SceneObject> object;
        bool isDrawn = false;
        bool wasClicked = false;
    };
    /// Where controls go just now.
    struct Group {
        Handle<SceneObject> parent;
        Vec2 origin;
        int count = 0;
    };

    void FrameStep() override;
    /// Builds the control's widget from `node` the first time, and places it.
    Control& Place(const void* id, Rect rect, const Json& node);

    static inline Handle<ImmediateGui> m_Current;
    std::map<const void*, Control> m_Controls;
    std::vector<Group> m_Groups;
};
