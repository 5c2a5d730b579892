#pragma once

#include <cstddef>

/// Has an attribute of the bound vertex array read from the bound buffer. Integers are normalised.
void SetGlAttribute(unsigned location, int components, unsigned type, size_t stride, size_t offset);
