/*
 * Runs the driver as a command-line program. The options and the environment settle how the run
 * begins; then each line of standard input gets one line of answer, until `quit`, a quit signal or
 * the end of the input. Standard output is claimed before the driver is made, so that nothing the
 * game prints gets in among the answers.
 */
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <span>

#include "desktop/CommonServices.h"
#include "desktop/QuitSignals.h"
#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/Protocol.h"

namespace {

constexpr std::string_view usage =
    "usage: glowreach-drive [--seed N] [--start 2026-03-01T12:00:00] [--size 540x960] [--fps 60]";
constexpr int largestSide = 8192;

// "540x960" is cut at the "x" into 540 and 960, each from 1 to `largestSide`.
Screen ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) throw DriverError(std::string(usage));
    return {ParseNumber(text.substr(0, cross), 1, largestSide), ParseNumber(text.substr(cross + 1), 1, largestSide)};
}

DriverOptions ParseOptions(std::span<char*> words) {
    DriverOptions options;
    ReadOptions(words, usage, [&options](std::string_view name, std::string_view value) {
        if (name == "--seed") {
            options.seed = ParseSeed(value);
        } else if (name == "--start") {
            options.startUtcTicks = SimulatedClock::UtcTicksOf(std::string(value));
        } else if (name == "--size") {
            options.screen = ParseSize(value);
        } else if (name == "--fps") {
            // The lower bound is above zero, as a frame needs a finite length.
            options.fps = ParseNumber(value, 0.01, 10'000.0);
        } else {
            return false;
        }
        return true;
    });
    return options;
}

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

/// Keeps standard output for the answers: whatever a library prints goes to standard error from now on.
File ClaimStandardOutput() {
    // The copy must be made before `dup2`, or it would be standard error as well. If the output is
    // closed, `dup` gives -1 and `fdopen` null.
    File answers(fdopen(dup(STDOUT_FILENO), "w"), std::fclose);
    if (!answers) throw DriverError("standard output is closed");
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return answers;
}

void Serve(Driver& driver, std::FILE* answers) {
    Protocol protocol(driver);
    // The flags are tested before `getline`, so that no further line is waited for after `quit`.
    for (std::string line; !protocol.HasQuit() && !WasQuitSignalled() && std::getline(std::cin, line);) {
        std::fprintf(answers, "%s\n", protocol.Answer(line).c_str());
        // A script may wait for this answer before it sends more, and a pipe would hold the line
        // back in the buffer.
        std::fflush(answers);
    }
    // The input ended or a signal came, so the game still gets its regular ending.
    if (!protocol.HasQuit()) driver.Quit();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        DriverOptions options = ParseOptions(std::span(argv, argc).subspan(1));
        options.locale = EnvironmentValue("LANG");
        const HostSettings host = HostSettings::FromEnvironment();
        options.dataFolder = host.dataFolder;
        options.serverUrl = host.serverUrl;
        const File answers = ClaimStandardOutput();
        CatchQuitSignals();
        Driver driver(std::move(options));
        Serve(driver, answers.get());
        return 0;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "glowreach-drive: %s\n", error.what());
        return 1;
    }
}
