/*
 * Converts between canvas units and pixels, keeps the list of layers, and walks the widgets to
 * find the one under a point or to draw them. Scale is the base of every conversion here; it
 * changes with the screen size or with SetMatch, and both make the layers follow their anchors
 * again.
 */
#include "platform/ui/Canvas.h"

#include "platform/device/Screen.h"
#include "platform/ui/Placement.h"
#include "platform/ui/controls/PointerRouter.h"
#include "platform/ui/drawing/Atlas.h"
#include "platform/ui/drawing/Brush.h"

namespace {

std::vector<Handle<CanvasLayer>> layers;
std::optional<float> heightShare;
PointerRouter router;

}  // namespace

CanvasLayer::CanvasLayer(int drawOrder) : order(drawOrder) {
    // Drops layers that are gone but keeps the rest in order of creation, which the stable sort in
    // LiveInOrder relies on for equal orders.
    std::erase(layers, nullptr);
    layers.emplace_back(this);
    Screen::Resized.Connect(this, [this] { UiRect::Of(Object()).FollowAnchors(); });
}

std::vector<CanvasLayer*> CanvasLayer::LiveInOrder() {
    std::vector<CanvasLayer*> live;
    for (CanvasLayer* layer : layers) {
        if (layer && layer->IsLive()) live.push_back(layer);
    }
    std::ranges::stable_sort(live, {}, &CanvasLayer::order);
    return live;
}

float Canvas::Scale() {
    const Vec2 ratio = Screen::Size() / ReferenceSize;
    // On a 1280 by 960 screen the ratios are 2 and 1: a share of 0 gives 2, 1 gives 1, and 0.5
    // about 1.41. With none the smaller ratio, 1, keeps the canvas at least as large as the
    // reference.
    return heightShare ? ratio.x * std::pow(ratio.y / ratio.x, *heightShare) : std::min(ratio.x, ratio.y);
}

Vec2 Canvas::Size() {
    return Screen::Size() / Scale();
}

Vec2 Canvas::ToScreen(Vec2 canvasPoint) {
    return canvasPoint * Scale() + Screen::Size() / 2.0f;
}

Vec2 Canvas::FromScreen(Vec2 screenPoint) {
    return (screenPoint - Screen::Size() / 2.0f) / Scale();
}

void Canvas::SetMatch(std::optional<float> match) {
    heightShare = match;
    for (CanvasLayer* layer : layers) {
        if (layer) UiRect::Of(layer->Object()).FollowAnchors();
    }
}

SceneObject* Canvas::HitTest(Vec2 screenPoint) {
    SceneObject* topmost = nullptr;
    WalkCanvas(WalkPurpose::Asking, [&](Widget& widget, const Placement& placement) {
        // Later widgets are drawn on top, so the last match wins and the walk cannot stop at the
        // first.
        if (widget.CatchesPointer() && placement.Contains(screenPoint)) topmost = &widget.Object();
    });
    return topmost;
}

void Canvas::HandleInput() {
    router.Route();
}

void Canvas::Draw() {
    Atlas::Trim();
    Painter painter(Screen::Viewport());
    WalkCanvas(WalkPurpose::Drawing, [&](Widget& widget, const Placement& placement) {
        if (const Rect shown = placement.ShownPart(placement.rect); placement.clip && shown.width * shown.height <= 0)
            return;
        // Set for each widget, even to none, so that the clip of the one before does not carry
        // over.
        painter.SetClip(placement.clip);
        Brush brush(painter, placement);
        Guard([&] { widget.Draw(brush); });
    });
    painter.Flush();
}
