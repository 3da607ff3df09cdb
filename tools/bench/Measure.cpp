#include "bench/Measure.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "drive/Driver.h"
#include "drive/OffscreenView.h"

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

double DrawMilliseconds(Driver& driver) {
    OffscreenView& view = driver.View();
    return Milliseconds([&view] {
        view.Draw();
        glFinish();
    });
}
