#include <fmt/format.h>

#include <span>

#include "autoplay/Autoplayer.h"
#include "desktop/Environment.h"
#include "drive/Arguments.h"

namespace {

std::uint64_t ReadSeed(std::span<char*> words) {
    std::uint64_t seed = 1;
    ReadOptions(words, "usage: glowreach-autoplay [--seed N]", [&seed](std::string_view name, std::string_view value) {
        if (name != "--seed") return false;
        seed = ParseSeed(value);
        return true;
    });
    return seed;
}

Career PlayNewGame(std::uint64_t seed) {
    Career career;
    Driver driver({.seed = seed,
                   .fps = Hand::fps,
                   .serverUrl = EnvironmentValue("GLOWREACH_SERVER_URL"),
                   .onError = [&career](const std::string& error) { career.errors.push_back(error); }});
    Autoplayer(driver, career).Play();
    driver.Quit();
    return career;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Career career = PlayNewGame(ReadSeed(std::span(argv, argc).subspan(1)));
        fmt::print("{}", career.Report());
        const std::vector<std::string> faults = career.Faults();
        for (const std::string& fault : faults) fmt::print(stderr, "glowreach-autoplay: {}\n", fault);
        return faults.empty() ? 0 : 1;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "glowreach-autoplay: {}\n", error.what());
        return 1;
    }
}
