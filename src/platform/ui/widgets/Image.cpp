/*
 * Draws a sprite in the widget's rectangle, whole or in part. Draw settles the shown amount and
 * the frame, then goes straight to DrawSprite or first through a fill method that cuts the brush
 * with half planes. DrawSprite chooses the drawing by the sprite's kind, and DrawPicture handles
 * pictures and textures, sliced or not. Colour and greyness apply in the same way whichever fill
 * is used.
 */
#include "platform/ui/widgets/Image.h"

#include <set>

#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/drawing/Pictures.h"
#include "platform/ui/drawing/Shapes.h"

namespace {

void ComplainOnce(const std::string& name) {
    static std::set<std::string> reported;
    // The insertion succeeds for a new name alone, which keeps a sprite drawn in each frame from
    // flooding the log.
    if (reported.insert(name).second) Log::Error("There is no sprite named \"{}\"", name);
}

/// `border` is in canvas units and `share` the same as a fraction of the picture.
void DrawNineSlices(const Brush& brush, const Atlas::Region& region, Rect rect, Vec2 border, Vec2 share,
                    Colour colour) {
    const Vec2 stops[] = {rect.Min(), rect.Min() + border, rect.Max() - border, rect.Max()};
    const Vec2 uvStops[] = {Vec2(0), share, 1.0f - share, Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [=](const Vec2* at, int y) {
                return Rect{at[column].x, at[y].y, at[column + 1].x - at[column].x, at[y + 1].y - at[y].y};
            };
            // Canvas rows count from the bottom and picture rows from the top, hence 2 - row.
            brush.Quad(region.Part(cell(uvStops, 2 - row)), cell(stops, row), colour, colour);
        }
    }
}

}  // namespace

void Image::Draw(Brush& brush) {
    const float amount = fill == Fill::Whole ? 1 : Clamp01(fillAmount);
    if (colour.a <= 0 || !(amount > 0)) return;
    if (grey) brush.placement.greyness = 1;
    const Rect rect = Frame(brush.placement.rect);
    if (amount == 1) return DrawSprite(brush, rect);
    fill == Fill::Radial ? DrawRadialFill(brush, rect, amount) : DrawLinearFill(brush, rect, amount);
}

Rect Image::Frame(Rect box) const {
    const Vec2 natural = sprite.Size();
    // A sliced picture is meant to fill its box, and a sprite without a size of its own has no
    // proportions to keep.
    if (!keepsAspect || slice > 0 || natural.x <= 0 || natural.y <= 0) return box;
    // The smaller ratio makes both sides fit: 100 by 50 in a box of 200 by 200 is doubled to 200
    // by 100 and centred.
    const Vec2 size = natural * std::min(box.width / natural.x, box.height / natural.y);
    const Vec2 min = box.Centre() - size / 2.0f;
    return {min.x, min.y, size.x, size.y};
}

void Image::DrawSprite(const Brush& brush, Rect rect) const {
    switch (sprite.GetKind()) {
        case Sprite::Kind::Rectangle: return Shapes::DrawRectangle(brush, rect, colour);
        case Sprite::Kind::Shape: return Shapes::DrawStyled(brush, sprite.Name(), rect, colour, radius);
        case Sprite::Kind::Sunburst: return Shapes::DrawSunburst(brush, rect, colour);
        case Sprite::Kind::Picture:
        case Sprite::Kind::Texture: return DrawPicture(brush, rect);
        case Sprite::Kind::Missing: return ComplainOnce(sprite.Name());
    }
}

void Image::DrawPicture(const Brush& brush, Rect rect) const {
    const Vec2 natural = sprite.Size();
    Atlas::Region region{sprite.GetTexture().get()};
    if (!region.texture) {
        // By the resting size, so that pops and pulses need no further pictures.
        const Vec2 worldScale = glm::abs(Object().WorldScale());
        // Rounded to a power of two, so that slightly different scales share one picture: a scale
        // of 3 gives 4, and anything up to 1 gives 1.
        const float zoom = std::exp2(std::round(std::log2(std::max({worldScale.x, worldScale.y, 1.0f}))));
        // The borders of a sliced picture are drawn at its own size, so stretching the middle
        // calls for no larger picture.
        const float stretch = slice > 0 ? 1 : std::max(rect.width / natural.x, rect.height / natural.y);
        region = Pictures::Get(sprite.Name(), stretch * zoom * Canvas::Scale(), brush.placement.greyness > 0);
    }
    if (slice <= 0) return brush.Quad(region, rect, colour, colour);
    // Half the rectangle is the most a border may take, or opposite borders would overlap in a
    // small one. The share of the picture stays the same, so the border is then squeezed, not
    // cropped.
    DrawNineSlices(brush, region, rect, glm::min(Vec2(slice), rect.Size() / 2.0f), slice / natural, colour);
}

void Image::DrawLinearFill(Brush& brush, Rect rect, float amount) const {
    const int axis = fill == Fill::Right || fill == Fill::Left ? 0 : 1;
    const bool rises = fill == Fill::Right || fill == Fill::Up;
    Vec2 min = rect.Min(), size = rect.Size(), direction;
    direction[axis] = rises ? 1 : -1;
    // The cut lies `amount` of the way from the starting side: a quarter of a width of 100 puts it
    // 25 left of the centre.
    brush.KeepSide(rect.Centre() + direction * size * (amount - 0.5f), -direction);
    // At a tenth, a bar of 100 by 20 is drawn 20 long, and the cut above reduces it to 10.
    if (sprite.GetKind() == Sprite::Kind::Shape) {
        // A shape is drawn shorter, which keeps its round end, until it is as short as it is thick.
        const float length = std::min(std::max(size[axis] * amount, size[1 - axis]), size[axis]);
        // A fill to the left or downwards starts at the far side, so the shortened shape must stay
        // there.
        if (!rises) min[axis] += size[axis] - length;
        size[axis] = length;
    }
    DrawSprite(brush, {min.x, min.y, size.x, size.y});
}

void Image::DrawRadialFill(Brush& brush, Rect rect, float amount) const {
    // Copied before any cut. Half planes can only carve out a wedge of up to half a turn, so a
    // larger amount is drawn as the whole right half and a part of the left.
    Brush firstHalf = brush;
    firstHalf.KeepSide(rect.Centre(), {1, 0});
    if (amount > 0.5f) {
        DrawSprite(firstHalf, rect);
        brush.KeepSide(rect.Centre(), {-1, 0});
    }
    Brush& lastHalf = amount > 0.5f ? brush : firstHalf;
    const float angle = 2 * Pi * amount;
    // Cuts along the hand at `angle`, clockwise from the top. For a quarter this keeps what is
    // above the centre, which leaves the top right of the right half.
    lastHalf.KeepSide(rect.Centre(), {-std::cos(angle), std::sin(angle)});
    DrawSprite(lastHalf, rect);
}
