#include "bench/Measure.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "drive/Driver.h"
#include "drive/OffscreenView.h"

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

double Median(int count, const std::function<double()>& sample) {
    for (int i = 0; i < count / 10; ++i) sample();
    std::vector<double> samples(count);
    std::ranges::generate(samples, std::cref(sample));
    std::ranges::nth_element(samples, samples.begin() + count / 2);
    return samples[count / 2];
}

double Milliseconds(const std::function<void()>& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::size_t Allocations(const std::function<void()>& action) {
    const std::size_t before = allocationCount;
    action();
    return allocationCount - before;
}

double DrawMilliseconds(Driver& driver) {
    OffscreenView& view = driver.View();
    return Milliseconds([&view] {
        view.Draw();
        glFinish();
    });
}
