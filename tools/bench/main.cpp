/*
 * Looks up every name before it measures anything, so a misspelt one fails at once with exit code
 * 1.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "bench/Figures.h"

/// Prints one `name value` a line: of the figures that the arguments name, or else of all.
int main(int argc, char** argv) {
    try {
        std::vector<Figure> chosen;
        for (int i = 1; i < argc; ++i) {
            const Figure* figure = std::ranges::find(figures, std::string_view(argv[i]), &Figure::name);
            if (figure == std::end(figures)) throw std::runtime_error(fmt::format("there is no figure {}", argv[i]));
            chosen.push_back(*figure);
        }
        // Figures marked `isStep` are left out here, but can still be asked for by name.
        if (chosen.empty()) std::ranges::remove_copy_if(figures, std::back_inserter(chosen), &Figure::isStep);
        for (const Figure& figure : chosen) {
            // Rounds to thousandths: 1.23456 becomes 1235 / 1000, printed as 1.235.
            fmt::print("{} {:.15g}\n", figure.name, std::round(figure.measure() * 1000) / 1000);
            // Shows each figure before the next, perhaps slow, one begins.
            std::fflush(stdout);
        }
        return 0;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "glowreach-bench: {}\n", error.what());
        return 1;
    }
}
