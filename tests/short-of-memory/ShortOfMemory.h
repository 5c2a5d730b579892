#pragma once

#include <cstddef>

/// While one lives, blocks of at least so many bytes are refused to every thread but the main one, as a machine that
/// is short of memory refuses them. Its tests' program allocates through this file's operator new, in place of a
/// sanitizer's own, so it is a program of its own: every other keeps the sanitizer's allocator and its checks.
class ShortOfMemory {
public:
    explicit ShortOfMemory(size_t refusedFrom);
    ~ShortOfMemory();
    ShortOfMemory(const ShortOfMemory&) = delete;
    ShortOfMemory& operator=(const ShortOfMemory&) = delete;
};
