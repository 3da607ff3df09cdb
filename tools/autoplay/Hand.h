#pragma once

#include "drive/Driver.h"

/// A scripted player's one finger. Whatever it does takes a tap's time, so it never exceeds five actions a second.
class Hand {
public:
    /// A tap is two frames.
    static constexpr double fps = 10;

    explicit Hand(Driver& driver) : driver(driver), startTicks(driver.GetClock().UtcTicks()) {}

    /// Seconds since play began.
    double Now() const;
    void Pause(double seconds) { driver.Wait(seconds); }

    /// False, at no cost in time, when the control can't be pressed: any dialog may come in between two actions.
    bool Press(std::string_view path) { return Press(driver.Find(path)); }
    /// The first of them that can be pressed.
    bool Press(const std::vector<Widget*>& controls);
    bool Press(const Widget& control);
    /// Turns the wheel a notch over a list; false when no such list is in reach.
    bool Scroll(std::string_view path, bool upward);

    std::vector<Widget*> Find(std::string_view path) { return driver.Find(path); }

private:
    Driver& driver;
    std::int64_t startTicks;
};
