/*
 * Queues render jobs and runs them one by one, in order, on a worker that sleeps while the queue
 * is empty.
 */
#include "desktop/audio/RenderThread.h"

FutureSamples RenderThread::Render(std::function<Samples()> render) {
    const std::lock_guard lock(mutex);
    wake.notify_one();
    return tasks.emplace_back([render = std::move(render)] { return PackedSamples(render()); }).get_future();
}

void RenderThread::Work(const std::stop_token& stop) {
    while (true) {
        std::unique_lock lock(mutex);
        wake.wait(lock, stop, [this] { return !tasks.empty(); });
        if (stop.stop_requested()) return;
        std::packaged_task<PackedSamples()> task = std::move(tasks.front());
        tasks.pop_front();
        // Rendering runs unlocked, so callers can queue more meanwhile.
        lock.unlock();
        task();
    }
}
