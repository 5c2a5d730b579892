/*
 * Describes one vertex attribute to OpenGL; every type but GL_FLOAT is normalised, so an unsigned
 * byte of 255 reads as 1.
 */
#include "platform/render/GlAttribute.h"

#include <GLES3/gl3.h>

void SetGlAttribute(unsigned location, int components, unsigned type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}
