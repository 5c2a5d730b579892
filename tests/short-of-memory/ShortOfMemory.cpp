/*
 * Replaces the program's global new and delete with ones over malloc and free, so that large
 * allocations can be made to fail on the other threads. A ShortOfMemory sets the limit, which the
 * plain new reads at each call, and the array and nothrow forms go through that one.
 */
#include "short-of-memory/ShortOfMemory.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

namespace {

/// None are refused while it is 0.
std::atomic<size_t> refusedFrom = 0;
const std::thread::id mainThread = std::this_thread::get_id();

}  // namespace

ShortOfMemory::ShortOfMemory(size_t bytes) {
    refusedFrom = bytes;
}

// There is one limit for the program, so the end of a nested object would lift the outer one's as
// well.
ShortOfMemory::~ShortOfMemory() {
    refusedFrom = 0;
}

// Every form without an alignment of its own, so that each block is freed as it was allocated.
void* operator new(std::size_t size) {
    const size_t refused = refusedFrom.load(std::memory_order_relaxed);
    if (refused != 0 && size >= refused && std::this_thread::get_id() != mainThread) throw std::bad_alloc();
    // malloc may return null for 0 bytes, which would look like a lack of memory.
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return ::operator new(size, tag);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
