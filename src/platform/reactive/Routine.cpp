/*
 * Resumes a coroutine only when its present wait is over. Awaiting another routine makes that
 * routine's `Step` the outer one's condition, so stepping the outermost drives the whole chain.
 */
#include "platform/reactive/Routine.h"

#include "platform/reactive/FrameLoop.h"
#include "platform/services/Services.h"

Routine::~Routine() {
    if (handle) handle.destroy();
}

bool Routine::Step() {
    if (handle.done()) return true;
    auto& canResume = handle.promise().canResume;
    if (canResume && !canResume()) return false;
    // Cleared before resuming, because the coroutine may store its next condition while it runs.
    canResume = nullptr;
    handle.resume();
    return handle.done();
}

void Routine::await_suspend(Handle outer) {
    outer.promise().canResume = [this] { return Step(); };
}

Wait Wait::Frame() {
    const FrameLoop& loop = Service<FrameLoop>();
    return Wait([&loop, asked = loop.FrameNumber()] { return loop.FrameNumber() > asked; });
}

Wait Wait::Seconds(double seconds) {
    const FrameLoop& loop = Service<FrameLoop>();
    return Wait([&loop, due = loop.Now() + seconds] { return loop.HasReached(due); });
}
