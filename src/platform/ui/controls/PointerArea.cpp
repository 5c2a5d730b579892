/*
 * Separates taps from drags by a distance that grows with the canvas scale.
 */
#include "platform/ui/controls/PointerArea.h"

#include "platform/ui/Canvas.h"

bool PointerEvent::IsDrag() const {
    constexpr float LongestTap = 12;
    return glm::distance(position, pressPosition) > LongestTap * Canvas::Scale();
}
