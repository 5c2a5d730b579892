/*
 * Applies preferred sizes to a rectangle, and derives one of them from the proportions of a
 * sprite.
 */
#include "foundation/layout/LayoutElement.h"

#include "platform/ui/widgets/Image.h"

void LayoutElement::Arrange() {
    const Vec2 size = GetRect().Size();
    GetRect().SetSize({preferredWidth.value_or(size.x), preferredHeight.value_or(size.y)});
}

void LayoutElementCorrection::GetAspectRatio() {
    const Image* image = Object().Get<Image>();
    const Vec2 sprite = image ? image->sprite.Size() : Vec2();
    // Also leaves when there is no image, before the division below.
    if (sprite.x <= 0 || sprite.y <= 0) return;

    const int yielding = matchWidth ? 0 : 1;
    const int kept = 1 - yielding;
    const float aspectRatio = sprite[yielding] / sprite[kept];
    const Vec2 size = GetRect().Size();
    // A sprite of 200 by 100 in a rectangle of 100 by 80, with the height yielding: 80 / 0.5 = 160
    // exceeds 101, so the height becomes 50.
    if (size[yielding] / aspectRatio <= size[kept] + 1) return;
    (matchWidth ? preferredWidth : preferredHeight) = size[kept] * aspectRatio;
    Arrange();
}
