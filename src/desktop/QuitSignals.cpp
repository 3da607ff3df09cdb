/*
 * Turns quit signals into a flag that the program polls through WasQuitSignalled.
 */
#include "desktop/QuitSignals.h"

#include <atomic>
#include <csignal>

namespace {

std::atomic<bool> signalled = false;

}  // namespace

void CatchQuitSignals() {
    // The flags stay zero, without SA_RESTART, so a signal interrupts a blocking read instead of
    // resuming it.
    struct sigaction action {};
    action.sa_handler = [](int) { signalled = true; };
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

void ReleaseQuitSignals() {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

bool WasQuitSignalled() {
    return signalled;
}
