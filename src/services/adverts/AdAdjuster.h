#pragma once

#include "platform/device/Screen.h"
#include "platform/scene/SceneObject.h"

/// Keeps an advert's holder at a fixed distance from the bottom of the screen, as a share of the view's height.
class AdAdjuster : public Component {
public:
    Handle<SceneObject> holder;

private:
    static constexpr float PixelsFromBottom = 280;

    void FrameStep() override { holder->SetLocalPosition({0, PixelsFromBottom / Screen::Size().y, 0}); }
};
