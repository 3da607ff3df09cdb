#pragma once

#include <optional>
#include <string>
#include <vector>

/// What a scripted player lived through, in seconds of game time, and whether a game should play like that.
struct Career {
    static constexpr int lastPlace = 50;

    /// When each place was reached, starting with the last place at 0.
    std::vector<double> placeTimes{0};
    /// The numbered tutorials, in the order in which they were read.
    std::vector<int> tutorials;
    /// From the end of tutorial 1 to the start of tutorial 2, which waits for an unlock notice.
    std::optional<double> noticeWait;
    std::vector<double> purchaseTimes;
    std::vector<std::string> errors;
    int lostBattles = 0;
    int skillsUsed = 0;
    double seconds = 0;

    int Place() const { return lastPlace + 1 - static_cast<int>(placeTimes.size()); }
    /// Playing on can't mend it.
    bool IsHopeless() const;
    /// One sentence for each bound that was broken.
    std::vector<std::string> Faults() const;
    /// A line for each place, then the totals.
    std::string Report() const;
};
