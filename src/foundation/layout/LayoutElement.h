#pragma once

#include <optional>

#include "platform/ui/widgets/Widget.h"

/// Marks an object as an item of a layout, and holds it to the sizes that it prefers.
class LayoutElement : public Widget {
public:
    std::optional<float> preferredWidth, preferredHeight;

    void Arrange() override;
};

/// Keeps the image on its object at the proportions of its sprite.
class LayoutElementCorrection : public LayoutElement {
public:
    /// Whether the width gives way, or the height.
    bool matchWidth = false;

    void GetAspectRatio();

private:
    void CreationStep() override { GetAspectRatio(); }
    void FrameStep() override { GetAspectRatio(); }
};
