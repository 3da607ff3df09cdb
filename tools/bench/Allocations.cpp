#include <algorithm>
#include <cstdlib>
#include <new>

#include "bench/Measure.h"

namespace {

thread_local std::size_t allocationCount = 0;

}  // namespace

// The array and non-throwing forms go through these.

void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

std::size_t Allocations(const std::function<void()>& action) {
    const std::size_t before = allocationCount;
    action();
    return allocationCount - before;
}
