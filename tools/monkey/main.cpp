/*
 * Plays the game with random actions in batches, where each batch gets a fresh Monkey and its own
 * seed. The command line is read first, then Run builds one Monkey after another and prints the
 * totals once the last has finished. A single MonkeyTally is handed to every Monkey, so the totals
 * cover the whole run.
 */
#include "desktop/Environment.h"
#include "drive/Arguments.h"
#include "monkey/Monkey.h"

namespace {

constexpr const char* usage = "usage: glowreach-monkey [--seed N] [--actions N] [--trace 1]";
/// Then the next seed takes over, with another save.
constexpr int actionsPerSeed = 4000;

struct Options {
    std::uint64_t seed = 0;
    int actions = actionsPerSeed;
    /// Prints every action, and the presses of each control at the end.
    bool isTraced = false;
};

Options ParseOptions(std::span<char*> words) {
    Options options;
    ReadOptions(words, usage, [&options](std::string_view name, std::string_view value) {
        if (name == "--seed") {
            options.seed = ParseSeed(value);
        } else if (name == "--actions") {
            options.actions = ParseNumber(value, 1, INT32_MAX);
        } else if (name == "--trace") {
            options.isTraced = ParseNumber(value, 0, 1);
        } else {
            // Tells ReadOptions that the name is not one of the three above.
            return false;
        }
        return true;
    });
    return options;
}

/// At once, so that the last line before a crash names its seed.
void Say(const std::string& line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

void Run(Options options) {
    MonkeyTally tally;
    const std::string serverUrl = EnvironmentValue("GLOWREACH_SERVER_URL");
    // The last batch takes what remains: 10000 actions from seed 5 play 4000, 4000 and 2000 under
    // seeds 5, 6 and 7.
    for (int left = options.actions; left > 0; left -= actionsPerSeed) {
        Say(fmt::format("seed {}", options.seed));
        // The seed moves on only after its old value is passed, so this Monkey gets the seed just
        // printed.
        Monkey monkey(options.seed++, tally, serverUrl);
        if (options.isTraced) monkey.onAction = Say;
        monkey.Play(std::min(left, actionsPerSeed));
    }
    for (const auto& [place, count] : tally.actionsIn) Say(fmt::format("{} actions in {}", count, place));
    Say(fmt::format("{} restarts, {} ways back, {} controls", tally.restarts, tally.waysBack, tally.presses.size()));
    if (!options.isTraced) return;
    for (const auto& [path, count] : tally.presses) Say(fmt::format("{} presses of {}", count, path));
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Run(ParseOptions(std::span(argv, argc).subspan(1)));
        return 0;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "glowreach-monkey: {}\n", error.what());
        return 1;
    }
}
