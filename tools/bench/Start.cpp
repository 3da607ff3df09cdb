#include <chrono>

#include "bench/Figures.h"
#include "bench/FreshProcess.h"
#include "bench/Measure.h"
#include "desktop/window/DesktopGame.h"

namespace {

/// On a clock that all processes share.
double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

double TitleDrawnAtMs() {
    DesktopGame game;
    game.Frame(0);
    glFinish();
    return NowMs();
}

/// From launching a process to the title's first finished frame, in the game's own window with all its services.
double StartMs() {
    return Median(5, [] {
        const double launched = NowMs();
        return InFreshProcess("title_drawn_at_ms") - launched;
    });
}
