/*
 * Redirects drawing into a framebuffer of its own and reads the result back as a smaller, averaged
 * picture. The constructor saves the outer state and the destructor restores it, so nested targets
 * must end in reverse order. The viewport is not set here: drawing code has to apply Viewport().
 * Read takes its pixels from the bound framebuffer, so it must run while this one is bound.
 */
#include "platform/render/RenderTarget.h"

#include <GLES3/gl3.h>

RenderTarget::RenderTarget(int width, int height, int oversampling)
    : m_Width(std::max(width, 1)),
      m_Height(std::max(height, 1)),
      m_Oversampling(std::max(oversampling, 1)),
      m_OuterScissor(glIsEnabled(GL_SCISSOR_TEST)) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_OuterFramebuffer);
    glGetIntegerv(GL_VIEWPORT, m_OuterViewport);

    glGenFramebuffers(1, &m_Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glGenRenderbuffers(2, m_Buffers);
    const auto attach = [this](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, m_Width * m_Oversampling, m_Height * m_Oversampling);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(m_Buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(m_Buffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);

    // Clearing obeys both the scissor test and the depth mask, so leftovers of either could keep
    // old contents.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

RenderTarget::~RenderTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, m_OuterFramebuffer);
    glViewport(m_OuterViewport[0], m_OuterViewport[1], m_OuterViewport[2], m_OuterViewport[3]);
    if (m_OuterScissor) glEnable(GL_SCISSOR_TEST);
    glDeleteFramebuffers(1, &m_Framebuffer);
    glDeleteRenderbuffers(2, m_Buffers);
}

Rect RenderTarget::Viewport() const {
    return {0, 0, static_cast<float>(m_Width * m_Oversampling), static_cast<float>(m_Height * m_Oversampling)};
}

Picture RenderTarget::Read() const {
    const int fineWidth = m_Width * m_Oversampling, fineHeight = m_Height * m_Oversampling;
    std::vector<glm::u8vec4> samples(static_cast<size_t>(fineWidth) * fineHeight);
    glReadPixels(0, 0, fineWidth, fineHeight, GL_RGBA, GL_UNSIGNED_BYTE, samples.data());

    std::vector<Vec4> sums(static_cast<size_t>(m_Width) * m_Height);
    for (int y = 0; y < fineHeight; ++y) {
        // The device gives the bottom row first. At height 100 and oversampling 2, rows 0 and 1
        // add to picture row 99, and row 199 to row 0.
        Vec4* row = &sums[static_cast<size_t>(m_Height - 1 - y / m_Oversampling) * m_Width];
        for (int x = 0; x < fineWidth; ++x)
            row[x / m_Oversampling] += Vec4(samples[static_cast<size_t>(y) * fineWidth + x]);
    }

    Picture picture{m_Width, m_Height};
    picture.pixels.reserve(sums.size() * 4);
    for (const Vec4& sum : sums) {
        // The samples are premultiplied, and added light has no alpha of its own.
        const float cover = std::max({sum.r, sum.g, sum.b, sum.a, 1.0f});
        // Dividing by the cover undoes the premultiplication. If two of four samples are opaque
        // red, red and alpha sum to 510, which gives red 255 and alpha 127. For added light the
        // brightest channel stands in as alpha.
        const Vec4 pixel(Vec3(sum) / cover * 255.0f,
                         std::floor(cover / static_cast<float>(m_Oversampling * m_Oversampling)));
        // Needed because cover is at least 1, which without oversampling would give an empty pixel
        // alpha 1.
        const bool isEmpty = sum == Vec4(0);
        for (int i = 0; i < 4; ++i)
            picture.pixels.push_back(isEmpty ? 0 : static_cast<std::uint8_t>(std::lround(pixel[i])));
    }
    return picture;
}
