#pragma once

#include <condition_variable>
#include <deque>
#include <thread>

#include "platform/audio/Mixer.h"

/// Renders samples in the background, in the order asked, and packs them. What it has not begun when it ends is
/// never rendered, so the mixer must have let go of that by then.
class RenderThread {
public:
    FutureSamples Render(std::function<Samples()> render);

private:
    void Work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::packaged_task<PackedSamples()>> tasks;
    std::jthread thread{[this](const std::stop_token& stop) { Work(stop); }};
};
