#include <cstdio>
#include <stdexcept>

#include "desktop/QuitSignals.h"
#include "desktop/window/DesktopGame.h"

int main() {
    try {
        CatchQuitSignals();
        DesktopGame().Run();
        return 0;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "glowreach: %s\n", error.what());
        return 1;
    }
}
