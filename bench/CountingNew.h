#pragma once
// Replaces the global operator new so a benchmark can count heap allocations.
// Include it in exactly one file of a benchmark executable.

#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long> allocations { 0 };

// GCC pairs the inlined malloc/free below with new/delete and warns falsely.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
