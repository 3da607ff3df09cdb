#include "autoplay/Hand.h"

#include <algorithm>

#include "platform/ui/Canvas.h"

double Hand::Now() const {
    return static_cast<double>(driver.GetClock().UtcTicks() - startTicks) / Clock::ticksPerSecond;
}

bool Hand::Press(const std::vector<Widget*>& controls) {
    return std::ranges::any_of(controls, [this](const Widget* control) { return Press(*control); });
}

bool Hand::Press(const Widget& control) {
    if (!Service<Canvas>().IsPressable(control)) return false;
    driver.Tap(control.WindowRect().Centre());
    return true;
}

bool Hand::Scroll(std::string_view path, bool upward) {
    const std::vector<Widget*> lists = driver.Find(path);
    if (lists.empty()) return false;
    driver.Move(lists.front()->WindowRect().Centre());
    driver.Post({.type = InputEvent::Type::Wheel, .amount = {0, upward ? 1 : -1}});
    driver.Frames(2);
    return true;
}
