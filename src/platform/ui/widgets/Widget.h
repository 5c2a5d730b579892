#pragma once

#include "platform/core/Colour.h"
#include "platform/ui/UiRect.h"

class Brush;
struct Look;

/// A component that the canvas knows: it may draw, take the pointer, or change how its object is shown. SetEnabled
/// switches it alone, and leaves the object's children be.
class Widget : public Component {
public:
    UiRect& GetRect() const { return UiRect::Of(Object()); }
    /// Shows or hides the whole object.
    void SetActive(bool active) const { Object().SetActive(active); }

    /// For the canvas.
    virtual void Arrange() {}
    virtual void ChangeLook(Look& /*look*/, bool /*drawing*/) const {}
    virtual void Draw(Brush& /*brush*/) {}
    virtual bool CatchesPointer() const { return false; }
};

/// A widget that shows something in a colour.
class Graphic : public Widget {
public:
    Colour colour;
};

/// How an object and all below it are shown just now, on top of their transforms, which stay as they are.
struct Look {
    Vec2 offset;
    Vec2 scale{1};
    float turn = 0;
    Colour tint;
    /// 1 takes all colour out.
    float greyness = 0;
};
