/*
 * Runs the game and turns its outcome into an exit code: 0 after a normal end, 1 after a runtime
 * error, whose text goes to stderr; a folder in use is also shown to the player.
 */
#include <cstdio>
#include <stdexcept>

#include "desktop/QuitSignals.h"
#include "desktop/window/DesktopGame.h"
#include "desktop/window/FolderInUseNotice.h"
#include "platform/services/FolderStorage.h"

int main() {
    try {
        CatchQuitSignals();
        DesktopGame().Run();
        return 0;
    } catch (const FolderInUse& error) {
        std::fprintf(stderr, "glowreach: %s\n", error.what());
        // Nothing is left to save, and the box waits for the player.
        ReleaseQuitSignals();
        ShowFolderInUse(error.folder);
        return 1;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "glowreach: %s\n", error.what());
        return 1;
    }
}
