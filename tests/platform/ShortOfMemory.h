#pragma once

#include <cstddef>

/// While one lives, blocks of at least so many bytes are refused to every thread but the main one, as a machine that
/// is short of memory refuses them. The tests of the engine allocate through this file's operator new.
class ShortOfMemory {
public:
    explicit ShortOfMemory(size_t refusedFrom);
    ~ShortOfMemory();
    ShortOfMemory(const ShortOfMemory&) = delete;
    ShortOfMemory& operator=(const ShortOfMemory&) = delete;
};
