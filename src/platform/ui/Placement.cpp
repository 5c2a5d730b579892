/*
 * Walks the object trees of the live canvas layers and works out where their widgets land on the
 * screen. WalkCanvas starts a layer with the matrix from canvas units to pixels, and Walk::Enter
 * carries a Placement down from there, adding pose, alpha, look and clip on the way. The visitor
 * gets the result and can ask it for pixels or test a point against it. Arranging is part of the
 * walk, so an object is visited after it and its ancestors are arranged, but before its
 * descendants are.
 */
#include "platform/ui/Placement.h"

#include "platform/device/Screen.h"
#include "platform/ui/Canvas.h"

namespace {

constexpr float FaintestAlpha = 0.01f;
constexpr float SmallestArea = 1e-5f;

// Rectangles that do not meet give a size of 0, not a negative one: spans of 0 to 10 and 20 to 30
// start at 20 with a width of max(10 - 20, 0).
Rect Intersection(Rect a, Rect b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    const Vec2 size = glm::max(glm::min(a.Max(), b.Max()) - min, Vec2(0));
    return {min.x, min.y, size.x, size.y};
}

glm::mat3 Affine(Vec2 right, Vec2 up, Vec2 origin) {
    return {Vec3(right, 0), Vec3(up, 0), Vec3(origin, 1)};
}

/// The object's local pose as it is seen along z.
glm::mat3 FlatPose(const SceneObject& object) {
    // A turn out of the plane shortens an axis: 60 degrees about y leaves the right axis an x of
    // 0.5, so the object appears half as wide.
    const glm::mat3 rotation = glm::mat3_cast(object.LocalRotation());
    const Vec3 scale = object.LocalScale();
    return Affine(rotation[0] * scale.x, rotation[1] * scale.y, object.LocalPosition());
}

// Leaves out the layer's own pose, because Enter adds that as it does for the objects below.
Placement PlacementAbove(const SceneObject& layer) {
    Placement placement{Affine({Canvas::Scale(), 0}, {0, Canvas::Scale()}, Screen::Size() / 2.0f)};
    if (const SceneObject* parent = layer.Parent()) {
        const Mat4& world = parent->WorldMatrix();
        placement.matrix *= Affine(world[0], world[1], world[3]);
    }
    return placement;
}

class Walk {
public:
    Walk(WalkPurpose purpose, const std::function<void(Widget&, const Placement&)>& visit)
        : m_Drawing(purpose == WalkPurpose::Drawing), m_Visit(visit) {}

    // The placement is a copy, so what one object adds reaches its descendants but not its
    // siblings.
    void Enter(SceneObject& object, Placement placement) const {
        const std::vector<Widget*> widgets = LiveWidgets(object);
        Look look;
        for (Widget* widget : widgets) {
            widget->Arrange();
            widget->ChangeLook(look, m_Drawing);
        }
        // Read after the loop, since Arrange may change the rectangle. Only an object with live
        // widgets is given one that it lacks.
        const UiRect* rect = widgets.empty() ? object.Get<UiRect>() : &UiRect::Of(object);
        if (rect) {
            placement.rect = rect->LocalRect();
            placement.tint.a *= rect->alpha;
        }
        // The pose comes before the look, whose offset is therefore in the object's own units.
        // Apply also needs the rectangle set above.
        placement.matrix *= FlatPose(object);
        placement.Apply(look);
        // The determinant is the factor by which areas grow: a scale of 0.003 both ways gives
        // 0.000009 and is skipped. Returning here leaves out the whole subtree, which is then not
        // arranged either.
        if (placement.tint.a < FaintestAlpha || std::abs(glm::determinant(placement.matrix)) < SmallestArea) return;

        for (Widget* widget : widgets) m_Visit(*widget, placement);
        // Set after the visits, so an object does not clip its own widgets. ShownPart cuts with
        // the inherited clip, so a nested one can only shrink it.
        if (rect && rect->clips) placement.clip = placement.ShownPart(placement.rect);
        for (SceneObject* child : object.Children()) {
            // A child with a layer of its own is left to WalkCanvas, which enters layers by
            // itself.
            if (child->IsActiveSelf() && !child->Get<CanvasLayer>()) Enter(*child, placement);
        }
    }

private:
    static std::vector<Widget*> LiveWidgets(const SceneObject& object) {
        std::vector<Widget*> widgets;
        for (const auto& component : object.Components()) {
            auto* widget = dynamic_cast<Widget*>(component.get());
            if (widget && widget->IsLive()) widgets.push_back(widget);
        }
        return widgets;
    }

    bool m_Drawing;
    const std::function<void(Widget&, const Placement&)>& m_Visit;
};

}  // namespace

Rect Placement::ToScreen(Rect local) const {
    // The extent of a turned rectangle is the sum of its two sides' extents: 100 by 50, turned by
    // 90 degrees, takes up 50 by 100.
    const Vec2 size = glm::abs(Vec2(matrix[0]) * local.width) + glm::abs(Vec2(matrix[1]) * local.height);
    const Vec2 min = ToScreen(local.Centre()) - size / 2.0f;
    return {min.x, min.y, size.x, size.y};
}

Rect Placement::ShownPart(Rect local) const {
    return Intersection(ToScreen(local), clip.value_or(Rect{0, 0, Screen::Size().x, Screen::Size().y}));
}

bool Placement::Contains(Vec2 screenPoint) const {
    // The clip is in pixels but the rectangle is local, so only the latter needs the inverse. The
    // matrix must be invertible, which the area test in Enter ensures for visited widgets.
    return (!clip || clip->Contains(screenPoint)) && rect.Contains(glm::inverse(matrix) * Vec3(screenPoint, 1));
}

void Placement::Apply(const Look& look) {
    tint = tint * look.tint;
    greyness = std::max(greyness, look.greyness);
    if (look.offset == Vec2(0) && look.scale == Vec2(1) && look.turn == 0) return;
    // About the middle, wherever the pivot is.
    const Vec2 right(std::cos(glm::radians(look.turn)), std::sin(glm::radians(look.turn)));
    // Together with the next line this moves the middle to the origin, scales and turns, then
    // moves it back plus the offset. At a scale of 0.95, edges at 0 and 100 come to 2.5 and 97.5.
    matrix *= Affine(right * look.scale.x, Vec2(-right.y, right.x) * look.scale.y, rect.Centre() + look.offset);
    matrix *= Affine({1, 0}, {0, 1}, -rect.Centre());
}

void WalkCanvas(WalkPurpose purpose, const std::function<void(Widget&, const Placement&)>& visit) {
    const Walk walk(purpose, visit);
    for (CanvasLayer* layer : CanvasLayer::LiveInOrder()) walk.Enter(layer->Object(), PlacementAbove(layer->Object()));
}
