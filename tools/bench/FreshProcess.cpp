#include "bench/FreshProcess.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "drive/TempFolder.h"

double InFreshProcess(std::string_view figure) {
    const TempFolder folder;
    // Passed as a variable, the path needs no quoting.
    setenv("BENCH_FOLDER", folder.Path().c_str(), 1);
    const std::string command = fmt::format(
        R"(XDG_DATA_HOME="$BENCH_FOLDER" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy exec /proc/{}/exe {})",
        getpid(), figure);
    double value = 0;
    if (FILE* output = popen(command.c_str(), "r")) {
        const bool hasValue = std::fscanf(output, "%*s %lf", &value) == 1;
        if (pclose(output) == 0 && hasValue) return value;
    }
    throw std::runtime_error(fmt::format("{} could not be measured", figure));
}
