#pragma once

#include "platform/ui/Canvas.h"

/// Shows its object, and scales the widgets below it as if the view were always 1133 units high.
class WidgetResolutionManager : public Component {
public:
    static constexpr float ManualHeight = 1133;

private:
    void CreationStep() override {
        Object().SetActive(true);
        FrameStep();
    }
    void FrameStep() override { Object().SetLocalScale(Vec3(Canvas::Size().y / ManualHeight)); }
};
