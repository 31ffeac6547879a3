/*
 * Replaces the global new and delete operators so that heap use passes through Take and Give,
 * which keep a running total in shared atomics. During notes the total, switches peak tracking on
 * while the given function runs, and returns how far the total rose. Allocations from any thread
 * count, and since there is a single peak, measurements must not overlap or nest.
 */
#include "PeakAllocations.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Allocations are counted by their usable size, so new and delete agree whatever the size the
// caller asked for, and memory stays plain malloc memory that any deallocation path accepts.
std::atomic<long long> held{0};
std::atomic<long long> peak{0};
std::atomic<bool> measuring{false};

// A request for zero bytes still takes one, so success always gives a non-null pointer. A failed
// malloc returns null and leaves the total untouched.
void* Take(size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p) return nullptr;
    // fetch_add returns the total from before the addition, so the block's size is added once more
    // to get the new one.
    const long long now = held.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed) +
                          static_cast<long long>(malloc_usable_size(p));
    if (measuring.load(std::memory_order_relaxed)) {
        long long seen = peak.load(std::memory_order_relaxed);
        // A failed exchange reloads seen with the current peak. The loop therefore ends once this
        // total is stored or another thread has recorded one at least as high.
        while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
        }
    }
    return p;
}

void Give(void* p) noexcept {
    if (!p) return;
    // The size has to be read while the block is still allocated, hence before free.
    held.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}

void* TakeOrThrow(size_t size) {
    void* p = Take(size);
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

size_t PeakAllocations::During(const std::function<void()>& fn) {
    const long long before = held.load();
    // Starting from the current total makes the result relative: with 1000 bytes held before and a
    // peak of 5000, During returns 4000.
    peak.store(before);
    measuring.store(true);
    fn();
    measuring.store(false);
    const long long most = peak.load();
    return most > before ? static_cast<size_t>(most - before) : 0;
}

void* PeakAllocations::Allocate(size_t size) { return Take(size); }
void PeakAllocations::Release(void* p) { Give(p); }

void* operator new(size_t size) { return TakeOrThrow(size); }
void* operator new[](size_t size) { return TakeOrThrow(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return Take(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return Take(size); }
void operator delete(void* p) noexcept { Give(p); }
void operator delete[](void* p) noexcept { Give(p); }
void operator delete(void* p, size_t) noexcept { Give(p); }
void operator delete[](void* p, size_t) noexcept { Give(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Give(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Give(p); }
