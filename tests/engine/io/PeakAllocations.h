#pragma once
// Measures the most heap memory held at once while a piece of code runs, so a test can hold a
// loader to what an input may cost. It counts what goes through the global operator new of the
// test program (this file's source replaces it), which is where std::vector and std::string
// allocate; memory taken with malloc by C libraries is not counted.
#include <cstddef>
#include <functional>

class PeakAllocations {
public:
    // The peak of bytes held during fn, above what was held when it began.
    static size_t During(const std::function<void()>& fn);
    // Counted allocation for C libraries that take an allocator (libdeflate).
    static void* Allocate(size_t size);
    static void Release(void* p);
};
