#include <algorithm>
#include <array>

#include "bench/Figures.h"
#include "bench/Tour.h"

namespace {

struct Slowest {
    double sceneChange = 0;
    double opening = 0;
};

using Repeats = std::array<Tour::Times, 3>;

/// Each entry counts with its median, which leaves out a moment when the machine was busy with something else.
double SlowestOf(const Repeats& repeats) {
    double slowest = 0;
    for (const auto& [name, first] : repeats[0]) {
        std::array samples{first, repeats[1].at(name), repeats[2].at(name)};
        std::ranges::sort(samples);
        slowest = std::max(slowest, samples[1]);
    }
    return slowest;
}

Slowest TakeTours() {
    Slowest slowest;
    for (const char* locale : {"en_US.UTF-8", "ja_JP.UTF-8"}) {
        Repeats sceneChanges, openings;
        for (std::size_t i = 0; i < openings.size(); ++i) {
            const Tour tour(locale);
            sceneChanges[i] = tour.sceneChanges;
            openings[i] = tour.openings;
        }
        slowest = {std::max(slowest.sceneChange, SlowestOf(sceneChanges)),
                   std::max(slowest.opening, SlowestOf(openings))};
    }
    return slowest;
}

/// The tours are long, and give both figures.
const Slowest& OfTheTours() {
    static const Slowest slowest = TakeTours();
    return slowest;
}

}  // namespace

double SceneChangeMs() {
    return OfTheTours().sceneChange;
}

double WorstOpenMs() {
    return OfTheTours().opening;
}
