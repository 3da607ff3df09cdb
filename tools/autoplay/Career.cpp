#include "autoplay/Career.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <numeric>

namespace {

constexpr double minute = 60;
constexpr double hour = 60 * minute;

constexpr double shortestCareer = 4 * hour;
constexpr double longestCareer = 12 * hour;
constexpr double longestWait = 60 * minute;
constexpr std::size_t earlyPlace = 46;
constexpr double earlyPlaceDeadline = 15 * minute;
constexpr double longestNoticeWait = 1 * minute;
constexpr int tutorialCount = 15;

std::string ClockText(double seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

/// Between two of the times, or from the last of them to the end.
double LongestGap(const std::vector<double>& times, double end) {
    double longest = times.empty() ? end : end - times.back();
    for (std::size_t i = 1; i < times.size(); ++i) longest = std::max(longest, times[i] - times[i - 1]);
    return longest;
}

}  // namespace

bool Career::IsHopeless() const {
    return !errors.empty() || seconds > longestCareer || seconds - placeTimes.back() > longestWait;
}

std::vector<std::string> Career::Faults() const {
    std::vector<std::string> faults;
    const auto require = [&faults](bool holds, std::string fault) {
        if (!holds) faults.push_back(std::move(fault));
    };
    for (const std::string& error : errors) faults.push_back("the game logged an error: " + error);
    require(Place() == 1, fmt::format("the career ended at place {}", Place()));
    require(Place() != 1 || seconds >= shortestCareer, "place 1 took less than " + ClockText(shortestCareer));
    require(seconds <= longestCareer, "the career took more than " + ClockText(longestCareer));
    require(LongestGap(placeTimes, seconds) <= longestWait, "a place took more than " + ClockText(longestWait));

    const std::size_t earlyWins = lastPlace - earlyPlace;
    require(earlyWins < placeTimes.size() && placeTimes[earlyWins] <= earlyPlaceDeadline,
            fmt::format("place {} was not reached by {}", earlyPlace, ClockText(earlyPlaceDeadline)));
    require(noticeWait && *noticeWait <= longestNoticeWait, "no unlock notice soon after tutorial 1");

    std::vector<int> everyTutorial(tutorialCount);
    std::iota(everyTutorial.begin(), everyTutorial.end(), 0);
    require(tutorials == everyTutorial, fmt::format("the tutorials seen were {}", tutorials));
    return faults;
}

std::string Career::Report() const {
    std::string text = "place     time     wait\n";
    for (std::size_t wins = 1; wins < placeTimes.size(); ++wins) {
        text += fmt::format("{:5} {:>8} {:>8}\n", lastPlace - wins, ClockText(placeTimes[wins]),
                            ClockText(placeTimes[wins] - placeTimes[wins - 1]));
    }
    text += fmt::format("game time {}\n", ClockText(seconds));
    text += fmt::format("longest wait for a place {}\n", ClockText(LongestGap(placeTimes, seconds)));
    text += fmt::format("longest wait for a purchase {}\n", ClockText(LongestGap(purchaseTimes, seconds)));
    if (noticeWait) text += fmt::format("from tutorial 1 to tutorial 2 {}\n", ClockText(*noticeWait));
    return text + fmt::format("{} purchases, {} skills, {} lost battles, {} tutorials\n", purchaseTimes.size(),
                              skillsUsed, lostBattles, tutorials.size());
}
