#pragma once

#include "platform/device/Screen.h"
#include "platform/ui/Canvas.h"

/// On its first frame, has the canvas fit the width of a very tall view, and the height of any other.
class UIScaleManager : public Component {
private:
    void FrameStep() override {
        if (std::exchange(assigned, true)) return;
        const float aspect = Screen::Size().x / Screen::Size().y;
        Canvas::SetMatch(aspect >= 0.4f && aspect <= 0.5f ? 0.0f : 1.0f);
    }

    bool assigned = false;
};
