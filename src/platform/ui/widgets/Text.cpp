/*
 * Lays out text on demand and paints it glyph by glyph in up to three coats. Measuring and drawing
 * share one TextBlock, which Block rebuilds when its request has changed. Sizes and positions of
 * letters in the block are fractions of the font size, so Paint multiplies them by the fitted
 * size.
 */
#include "platform/ui/widgets/Text.h"

#include "platform/ui/drawing/Brush.h"
#include "platform/ui/drawing/TextBlock.h"
#include "platform/ui/drawing/Typeface.h"

namespace {

constexpr float WidestOutline = 0.14f;

/// One coat of the whole text, `growth` of the font size fatter than the letters.
void Paint(const Brush& brush, const TextBlock& block, Rect ink, float alignment, Colour colour, float growth) {
    const float size = block.fittedSize;
    const float pixels = size * brush.placement.PixelsPerUnit();
    const float gain = 2 * Typeface::Reach * pixels;
    // Read as gain * v + offset, this passes 0.5 at v = 0.5 without growth, and growth raises it
    // by its width in pixels. The cap at 0 keeps it from being positive where v is 0, which would
    // tint the whole quad at small sizes.
    const Vec2 edge(gain, std::min(0.5f + growth * pixels - gain / 2, 0.0f));
    // Capitals sit in the middle of their line.
    float baseline = ink.Max().y - (TextBlock::LineHeight + Typeface::CapHeight()) / 2 * size;
    for (const TextBlock::Line& line : block.lines) {
        // Lines narrower than the ink are aligned within it, by the same share as the ink in its
        // box.
        const float left = ink.x + (ink.width - line.width * size) * alignment;
        for (const auto& [character, x] : line.letters) {
            const Rect glyph = Typeface::GetGlyph(character).rect;
            // A blank needs no quad, and the next letter has its own x.
            if (glyph.width == 0) continue;
            const Rect rect{left + (x + glyph.x) * size, baseline + glyph.y * size, glyph.width * size,
                            glyph.height * size};
            brush.Quad(Typeface::Picture(character), rect, colour, colour, edge);
        }
        baseline -= TextBlock::LineStep * size;
    }
}

}  // namespace

const TextBlock& Text::Block() const {
    TextBlock::Request request{text, GetRect().Size(), fontSize, smallestSize, wraps};
    // The request covers all that affects the layout; colour, outline and alignment can change
    // without a new one. A rebuild ends the life of the block returned earlier, so don't hold on
    // to the reference.
    if (!m_Block || m_Block->request != request) m_Block = std::make_shared<TextBlock>(std::move(request));
    return *m_Block;
}

Vec2 Text::PreferredSize() const {
    return Block().preferredSize;
}

float Text::FittedSize() const {
    return Block().fittedSize;
}

bool Text::Overflows() const {
    return !Block().Fits();
}

Rect Text::InkRect() const {
    const Rect box = GetRect().LocalRect();
    const Vec2 size = Block().size;
    // A text 120 wide in a box of 200 starts 40 in when centred. If it is too wide, the same sum
    // is negative and it sticks out on both sides.
    const Vec2 min = box.Min() + (box.Size() - size) * alignment;
    return {min.x, min.y, size.x, size.y};
}

void Text::Draw(Brush& brush) {
    if (text.empty() || colour.a <= 0) return;
    const TextBlock& block = Block();
    const Rect ink = InkRect();
    if (outlineColour.a > 0) {
        // Multiplied by the text's own alpha, so that the outline fades along with the letters.
        const Colour outline = outlineColour.WithAlpha(outlineColour.a * colour.a);
        const float growth = std::min(outlineWidth, WidestOutline);
        const Rect dropped{ink.x, ink.y - shadowDrop * block.fittedSize, ink.width, ink.height};
        // Shadow, outline and letters are each painted for the whole text in turn, or the outline
        // of one letter would cover its neighbour.
        if (shadowDrop != 0) Paint(brush, block, dropped, alignment.x, outline, growth);
        Paint(brush, block, ink, alignment.x, outline, growth);
    }
    Paint(brush, block, ink, alignment.x, colour, 0);
}
