#pragma once

#include "platform/core/Math.h"
#include "platform/render/Picture.h"

/// While it exists, drawing goes into a transparent picture with a depth buffer of its own. Afterwards the framebuffer,
/// the viewport and the scissor test are as they were. The graphics device must be open.
class RenderTarget {
public:
    /// Draws `oversampling` times finer each way than the picture that Read gives, for smooth edges.
    RenderTarget(int width, int height, int oversampling = 1);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    Rect Viewport() const;
    Picture Read() const;

private:
    int m_Width, m_Height, m_Oversampling;
    unsigned m_Framebuffer = 0;
    unsigned m_Buffers[2] = {};

    int m_OuterFramebuffer = 0;
    int m_OuterViewport[4] = {};
    bool m_OuterScissor;
};
