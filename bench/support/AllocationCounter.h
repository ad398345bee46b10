#pragma once

// Counts every heap allocation of a benchmark program, so a benchmark can show
// that its steady state allocates nothing. Include it in exactly one file of
// the program: it replaces the global operator new and delete.
#include <atomic>
#include <cstdlib>
#include <new>

namespace BenchSupport {
inline std::atomic<long long> allocations{0};
inline long long Allocations() {
    return allocations.load(std::memory_order_relaxed);
}
}  // namespace BenchSupport

// The replacements pair malloc with free on purpose; GCC sees the inlined
// new/delete pair and warns about a mismatch that is not there.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    BenchSupport::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
