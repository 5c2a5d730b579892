#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

/// The usual places in the draw order; higher is on top. Layouts name them in lower camel case.
namespace CanvasOrder {
constexpr int Screens = 100, TopBar = 200, Popups = 300, Settings = 400, Consent = 500, Dialogs = 600, Advert = 700;
}

/// Puts its object and all below it on the canvas. Layers are drawn by rising order, equal ones as they were made. A
/// layer inside another is still placed and switched with its parent, but drawn at its own order.
class CanvasLayer : public Component {
public:
    explicit CanvasLayer(int drawOrder = CanvasOrder::Screens);

    int order;

    static std::vector<CanvasLayer*> LiveInOrder();
};

/// A widget that can be seen. A text's label is its text, a button's the text inside it.
struct WidgetInfo {
    std::string name, label;
    bool isButton = false, isInteractable = false;
    Rect screenRect;
    Handle<SceneObject> object;
};

/// The one surface that every screen is drawn on. Its space, which is the world space of its widgets, has its origin in
/// the middle of the view, y up, and is at least as large as the reference size. Only Draw needs the graphics device.
class Canvas {
public:
    static inline const Vec2 ReferenceSize{640, 960};

    /// Pixels to a canvas unit.
    static float Scale();
    /// The view, in canvas units.
    static Vec2 Size();
    static Vec2 ToScreen(Vec2 canvasPoint);
    static Vec2 FromScreen(Vec2 screenPoint);
    /// The share that the height has in the scale: 0 fits the width, 1 the height. None, as at first, fits both.
    static void SetMatch(std::optional<float> match);

    /// The topmost control or blocking image there; none where a touch reaches the game.
    static SceneObject* HitTest(Vec2 screenPoint);
    static bool IsOverWidget(Vec2 screenPoint) { return HitTest(screenPoint) != nullptr; }

    /// In draw order, without those that are clipped away, off screen, scaled to nothing or transparent.
    static std::vector<WidgetInfo> VisibleWidgets();
    /// A line for each visible text that overflows, is too small to read or lies off screen, for each button that has
    /// no handler and for each image whose sprite does not exist.
    static std::vector<std::string> LayoutProblems();

    /// For the engine's loop: at the start of a frame, and after the scene has been drawn.
    static void HandleInput();
    static void Draw();
};
