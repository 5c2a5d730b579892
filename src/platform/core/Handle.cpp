/*
 * Holds the throw that Handle's operators share when their target is gone.
 */
#include "platform/core/Handle.h"

#include <stdexcept>

void ThrowEmptyHandle() {
    throw std::logic_error("Followed a handle to something that is missing or destroyed");
}
