/*
 * Feeds one chosen reader with generated inputs until the time is up, then prints how many it
 * took. An exception from a try ends the run: the input is written to a file, and the error goes
 * on to main, which prints it and returns 1.
 */
#include <algorithm>
#include <chrono>
#include <fstream>

#include "drive/Arguments.h"
#include "fuzz/Fuzzer.h"

namespace {

constexpr const char* usage = "usage: glowreach-fuzz save|snapshot|movelog|list|request|http SECONDS SEED";
constexpr const char* findingFile = "fuzz-finding.bin";

void Run(const Fuzzer::Target& target, std::chrono::seconds duration, std::uint64_t seed) {
    Fuzzer fuzzer(seed);
    std::int64_t tried = 0;
    std::int64_t taken = 0;
    try {
        // The clock is read only between inputs, so a slow one can outlast the duration.
        for (const auto end = std::chrono::steady_clock::now() + duration; std::chrono::steady_clock::now() < end;) {
            taken += fuzzer.Try(target);
            ++tried;
        }
    } catch (const std::exception& finding) {
        std::ofstream(findingFile, std::ios::binary) << fuzzer.LastInput();
        // `tried` counts finished inputs, so a failure on the very first is reported as input 0.
        throw std::runtime_error(fmt::format("input {}, kept in {}: {}", tried, findingFile, finding.what()));
    }
    fmt::print("{}: {} inputs, of which the reader took {}\n", target.name, tried, taken);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 4) throw DriverError(usage);
        const auto targets = Fuzzer::Targets();
        const auto target = std::ranges::find(targets, argv[1], &Fuzzer::Target::name);
        if (target == targets.end()) throw DriverError(usage);
        Run(*target, std::chrono::seconds(ParseNumber(argv[2], 1, 86'400)), ParseSeed(argv[3]));
        return 0;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "glowreach-fuzz: {}\n", error.what());
        return 1;
    }
}
