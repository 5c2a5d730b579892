/*
 * Lets the player rub a foil away with a brush and reports the progress. Clear paints the foil and
 * must run before touches have any effect. Pressed and Dragged place stamps, Stamp lowers the
 * foil's opacity and keeps m_CoveredPixels in step, and Report turns a change in that count into
 * events. m_LastStamp links the touches, as a drag goes on from where the last stamp fell.
 */
#include "rewards/scratchcards/ScratchSurface.h"

#include <span>

#include "platform/render/Texture.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Ui.h"

namespace {

constexpr float PixelsPerUnit = 1.5f;
constexpr int BrushPixels = 160;
constexpr int HalfOpaque = 128;
constexpr float SmallestSpacing = 1;
constexpr float FadeSeconds = 0.3f;

Bitmap PaintIcon(const std::string& icon, glm::ivec2 size) {
    const auto document = Resources::Read(fmt::format("icons/{}.svg", icon));
    auto bitmap = document ? Bitmap::FromSvg(*document, size.x, size.y) : std::nullopt;
    if (!bitmap) throw std::runtime_error(fmt::format("There is no icon named \"{}\"", icon));
    return *std::move(bitmap);
}

bool IsCovered(const Pixel& pixel) {
    return pixel.a >= HalfOpaque;
}

/// `place` is a share of the bitmap's size; outside it there is nothing.
int OpacityAt(const Bitmap& bitmap, Vec2 place) {
    // Rounded down, not towards zero, or places just outside the left and top edges would read the
    // first column or row.
    const glm::ivec2 at = glm::floor(place * Vec2(bitmap.Width(), bitmap.Height()));
    return at.x >= 0 && at.y >= 0 && at.x < bitmap.Width() && at.y < bitmap.Height() ? bitmap.At(at.x, at.y).a : 0;
}

}  // namespace

void ScratchSurface::ScratchBrush::SetTexture(const std::string& icon) {
    texture = PaintIcon(icon, glm::ivec2(BrushPixels));
}

void ScratchSurface::Clear() {
    if (!m_Texture) {
        Image& image = Object().GetOrAdd<Image>();
        // The name is read before the sprite is replaced below. This happens once, so a later
        // change of icon or size does not repaint the foil.
        m_Foil = PaintIcon(image.sprite.Name(), GetRect().Size() * PixelsPerUnit);
        const std::span pixels(m_Foil.Data(), static_cast<size_t>(m_Foil.Width()) * m_Foil.Height());
        m_FoilPixels = static_cast<int>(std::ranges::count_if(pixels, IsCovered));
        m_Texture = std::make_shared<Texture>(m_Foil);
        image.sprite = Sprite(m_Texture);
    }
    // m_Foil stays untouched as the master copy, and each new card starts from it.
    m_Texture->Edit() = m_Foil;
    m_CoveredPixels = m_FoilPixels;
    m_Started = m_Complete = false;
    // A fade still running from the last card would otherwise work against the alpha set next.
    Tween::StopAll(Object());
    GetRect().alpha = 1;
}

float ScratchSurface::ScratchedShare() const {
    // With 1000 foil pixels and 400 still covered the share is 0.6. A foil without covered pixels
    // gives 0 instead of dividing by zero.
    return m_FoilPixels > 0 ? 1 - static_cast<float>(m_CoveredPixels) / static_cast<float>(m_FoilPixels) : 0;
}

void ScratchSurface::Pressed(const PointerEvent& event) {
    if (!m_Texture || !interactable) return;
    const int covered = m_CoveredPixels;
    Stamp(GetRect().ScreenToLocal(event.position), 0);
    Report(covered);
}

void ScratchSurface::Dragged(const PointerEvent& event) {
    if (!m_Texture || !interactable) return;
    const int covered = m_CoveredPixels;
    const Vec2 finger = GetRect().ScreenToLocal(event.position);
    const Vec2 direction = Normalised(finger - m_LastStamp);
    const float heading = brush.alignWithDirection ? glm::degrees(std::atan2(direction.y, direction.x)) : 0;
    for (;;) {
        // Drawn afresh for each stamp. The minimum makes every pass move on, so the loop ends: at
        // a spacing of 10, a finger 35 away gets three stamps, and the last 5 wait for the next
        // drag.
        const float spacing = std::max(Between(brush.spacing), SmallestSpacing);
        if (!(glm::distance(finger, m_LastStamp) >= spacing)) break;
        Stamp(m_LastStamp + direction * spacing, heading);
    }
    Report(covered);
}

float ScratchSurface::Between(Vec2 range) {
    return Lerp(range.x, range.y, static_cast<float>(m_Chance()) / static_cast<float>(m_Chance.max()));
}

void ScratchSurface::Stamp(Vec2 local, float heading) {
    m_LastStamp = local;
    Bitmap& foil = m_Texture->Edit();
    const Rect rect = GetRect().LocalRect();
    const glm::ivec2 foilSize(foil.Width(), foil.Height());
    // Local y grows upwards and bitmap rows run downwards, so y is measured from the top edge
    // before scaling to pixels.
    const Vec2 centre = Vec2(local.x - rect.x, rect.Max().y - local.y) / rect.Size() * Vec2(foilSize);
    const float size = std::max(Between(brush.size) * PixelsPerUnit, 1.0f);
    const float angle = glm::radians(heading + Between(brush.rotation));
    // Maps an offset from the centre in pixels to a share of the brush, turned by the angle; the
    // 0.5 added below puts the centre in the brush's middle.
    const glm::mat2 toBrush = glm::mat2(std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle)) / size;

    // Half the diagonal of the square brush, so its corners stay inside the box at any angle: 100
    // pixels reach about 71.
    const float reach = size / std::sqrt(2.0f);
    const glm::ivec2 first = glm::max(glm::ivec2(centre - reach), 0);
    const glm::ivec2 end = glm::min(glm::ivec2(centre + reach) + 1, foilSize);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            Pixel& pixel = foil.At(x, y);
            if (pixel.a == 0) continue;
            const bool wasCovered = IsCovered(pixel);
            const int left = 255 - OpacityAt(brush.texture, toBrush * (Vec2(x, y) - centre) + 0.5f);
            // Taking the lesser value means that a stamp never puts foil back. A brush opacity of
            // 200 leaves at most 55, which no longer counts as covered.
            pixel.a = static_cast<std::uint8_t>(std::min<int>(pixel.a, left));
            if (wasCovered && !IsCovered(pixel)) --m_CoveredPixels;
        }
    }
}

void ScratchSurface::Report(int coveredBefore) {
    if (m_CoveredPixels == coveredBefore) return;
    if (!std::exchange(m_Started, true)) onScratchStart.Raise();
    onScratch.Raise(Object().TransformPoint({m_LastStamp, 0}));
    // The share is tested first, so m_Complete is set only once enough is gone, and the fade and
    // the event then come once per card.
    if (ScratchedShare() < CompleteShare || std::exchange(m_Complete, true)) return;
    Tween::Alpha(Object(), FadeSeconds, 0);
    onScratchComplete.Raise();
}
