// The definitions behind HeapCount.h: the program's replaceable operator new and delete, every
// form, counting blocks by the size the allocator hands out. Include in one file of a program.
#pragma once

#include <malloc.h>

#include <cstdlib>
#include <new>

#include "HeapCount.h"

// The replaced operators hand out and take back malloc's blocks, which the compiler, seeing
// free() where a delete is written, takes for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wunknown-warning-option"
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace testsupport::heap::detail {

// Every operator new below ends in Made and every delete in Freed, and these four variables are
// what both share with Counting. They are plain variables without a lock, so the counted code has
// to stay on one thread. While g_counting is true, g_sizes points at the list owned by the latest
// Counting.
inline bool g_counting = false;
inline long long g_live = 0;
inline long long g_peak = 0;
inline std::vector<size_t>* g_sizes = nullptr;

inline void* Made(void* p, size_t size) {
    if (p == nullptr)
        throw std::bad_alloc();
    if (g_counting) {
        g_counting = false; // the size list's own growth is not counted
        g_live += static_cast<long long>(malloc_usable_size(p));
        // Only a new block can raise the peak, so Freed has no need to look at it.
        if (g_live > g_peak)
            g_peak = g_live;
        g_sizes->push_back(size);
        g_counting = true;
    }
    return p;
}

// A block made before the window and freed inside it is subtracted too, so g_live can go below
// zero: freeing 100 usable bytes and then making 60 leaves net -40 and peak 0. The usable size has
// to be read before the block goes back.
inline void Freed(void* p) {
    if (p != nullptr && g_counting)
        g_live -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}

inline void* Aligned(size_t size, std::align_val_t align) {
    void* p = nullptr;
    // posix_memalign refuses an alignment smaller than a pointer, so with 8-byte pointers a
    // request for 4 becomes 8.
    const size_t a = static_cast<size_t>(align) < sizeof(void*) ? sizeof(void*) : static_cast<size_t>(align);
    if (posix_memalign(&p, a, size == 0 ? 1 : size) != 0)
        p = nullptr;
    return Made(p, size);
}

} // namespace testsupport::heap::detail

namespace testsupport::heap {

// The list is allocated before the counters are cleared, so it never shows in its own window's
// figures.
Counting::Counting() : m_sizes(new std::vector<size_t>) {
    detail::g_sizes = m_sizes;
    detail::g_live = detail::g_peak = 0;
    detail::g_counting = true;
}

Counting::~Counting() {
    // When a later window has taken over, the pointers differ and its count runs on.
    if (detail::g_sizes == m_sizes) {
        detail::g_counting = false;
        detail::g_sizes = nullptr;
    }
    delete m_sizes;
}

Window Counting::Stop() {
    if (detail::g_sizes == m_sizes)
        detail::g_counting = false;
    // With counting off, copying the list into the result adds nothing to the figures.
    return Window{detail::g_peak, detail::g_live, *m_sizes};
}

} // namespace testsupport::heap

void* operator new(std::size_t size) {
    // malloc(0) may return null, which Made would take for exhausted memory; the size list still
    // records 0.
    return testsupport::heap::detail::Made(std::malloc(size == 0 ? 1 : size), size);
}
void* operator new[](std::size_t size) {
    return testsupport::heap::detail::Made(std::malloc(size == 0 ? 1 : size), size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        // Going through the throwing form keeps these blocks counted; its bad_alloc becomes null
        // here.
        return operator new(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return operator new[](size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align) {
    return testsupport::heap::detail::Aligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return testsupport::heap::detail::Aligned(size, align);
}
void operator delete(void* p) noexcept {
    testsupport::heap::detail::Freed(p);
}
void operator delete[](void* p) noexcept {
    testsupport::heap::detail::Freed(p);
}
// The size passed is ignored, since Freed asks the allocator for the same usable size that Made
// added.
void operator delete(void* p, std::size_t) noexcept {
    testsupport::heap::detail::Freed(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    testsupport::heap::detail::Freed(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    testsupport::heap::detail::Freed(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    testsupport::heap::detail::Freed(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    testsupport::heap::detail::Freed(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    testsupport::heap::detail::Freed(p);
}

#pragma GCC diagnostic pop
