/*
 * Replaces the global operator new and delete so that heap use can be measured between Start and
 * Stop. The forms of new go through Allocate or AllocateAligned and those of delete through
 * Release, which adjust shared atomic counters while counting is on. Direct calls to malloc and
 * free are not counted.
 */
#include "HeapCounter.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> g_counting{false};
std::atomic<long long> g_live{0};
std::atomic<long long> g_peak{0};

// Adds the block to the live count and raises the peak if needed. Freeing subtracts the same
// usable size, so a block made and freed within one window cancels out.
void Counted(void* p) {
    if (p == nullptr || !g_counting.load(std::memory_order_relaxed))
        return;
    const auto size = static_cast<long long>(malloc_usable_size(p));
    const long long live = g_live.fetch_add(size, std::memory_order_relaxed) + size;
    long long peak = g_peak.load(std::memory_order_relaxed);
    // A failed exchange reloads peak, so the loop ends once this value is stored or another thread
    // has recorded one at least as high.
    while (live > peak && !g_peak.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
}

// A block from before Start that is freed within the window is subtracted too, so the live count
// can go below zero.
void Uncounted(void* p) {
    if (p != nullptr && g_counting.load(std::memory_order_relaxed))
        g_live.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
}

void* Allocate(std::size_t size) {
    // operator new must return a non-null pointer even for zero bytes, which malloc(0) does not
    // promise.
    void* p = std::malloc(size == 0 ? 1 : size);
    Counted(p);
    return p;
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    // posix_memalign rejects alignments smaller than a pointer, so with 8-byte pointers a request
    // for 4 is raised to 8.
    const std::size_t alignment = std::max(static_cast<std::size_t>(align), sizeof(void*));
    void* p = nullptr;
    if (posix_memalign(&p, alignment, size == 0 ? 1 : size) != 0)
        return nullptr;
    Counted(p);
    return p;
}

void Release(void* p) {
    // The size has to be read before free, while the block is still valid.
    Uncounted(p);
    std::free(p);
}

void* OrThrow(void* p) {
    if (p == nullptr)
        throw std::bad_alloc();
    return p;
}

} // namespace

namespace heapcount {

// The counters are cleared before counting is switched on, so no earlier window leaks into this
// one.
void Start() {
    g_live.store(0, std::memory_order_relaxed);
    g_peak.store(0, std::memory_order_relaxed);
    g_counting.store(true, std::memory_order_relaxed);
}

Window Stop() {
    g_counting.store(false, std::memory_order_relaxed);
    return Window{g_peak.load(std::memory_order_relaxed), g_live.load(std::memory_order_relaxed)};
}

} // namespace heapcount

void* operator new(std::size_t size) {
    return OrThrow(Allocate(size));
}
void* operator new[](std::size_t size) {
    return OrThrow(Allocate(size));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return OrThrow(AllocateAligned(size, align));
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return OrThrow(AllocateAligned(size, align));
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, align);
}

void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    Release(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    Release(p);
}
// Memory from posix_memalign is released with plain free, so the aligned forms need no path of
// their own.
void operator delete(void* p, std::align_val_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    Release(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    Release(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    Release(p);
}
