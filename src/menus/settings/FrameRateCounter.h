#pragma once

#include "platform/scene/Component.h"

/// Keeps the frames per second in the first text on or below its object.
class FrameRateCounter : public Component {
private:
    void FrameStep() override;

    float m_Seconds = 0;
    int m_Frames = 0;
};
