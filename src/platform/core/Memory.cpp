/*
 * Tunes the C library's allocator through its own trim and threshold calls.
 */
#include "platform/core/Memory.h"

#include <malloc.h>

void ReturnFreedMemory() {
    malloc_trim(0);
}

void GiveBackLargeBlocksAtOnce() {
    constexpr int LargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
}
