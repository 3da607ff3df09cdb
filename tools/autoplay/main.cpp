#include <fmt/format.h>

#include <limits>
#include <span>

#include "autoplay/Autoplayer.h"
#include "drive/Arguments.h"

namespace {

std::uint64_t ParseSeed(std::span<char*> words) {
    if (words.empty()) return 1;
    if (words.size() != 2 || std::string_view(words[0]) != "--seed")
        throw DriverError("usage: glowreach-autoplay [--seed N]");
    return ParseNumber<std::uint64_t>(words[1], 0, std::numeric_limits<std::uint64_t>::max());
}

Career PlayNewGame(std::uint64_t seed) {
    Career career;
    Driver driver({.seed = seed, .fps = Hand::fps, .onError = [&career](const std::string& error) {
                       career.errors.push_back(error);
                   }});
    Autoplayer(driver, career).Play();
    driver.Quit();
    return career;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Career career = PlayNewGame(ParseSeed(std::span(argv, argc).subspan(1)));
        fmt::print("{}", career.Report());
        const std::vector<std::string> faults = career.Faults();
        for (const std::string& fault : faults) fmt::print(stderr, "glowreach-autoplay: {}\n", fault);
        return faults.empty() ? 0 : 1;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "glowreach-autoplay: {}\n", error.what());
        return 1;
    }
}
