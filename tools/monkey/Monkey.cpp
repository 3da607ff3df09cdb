/*
 * Drives the game with weighted random actions and checks it after each one. The constructor
 * derives the starting save from the seed and opens a driver; Play then repeats choosing, acting
 * and checking, with a regular return to the stream. Fingers and keys stay held across actions, so
 * the held sets must match what the driver was told. Restart replaces the driver but keeps the
 * data folder, the line and the press counts.
 */
#include "monkey/Monkey.h"

#include <numeric>

#include "fuzz/Finding.h"
#include "fuzz/Mutations.h"
#include "monkey/Checks.h"
#include "platform/ui/Canvas.h"
#include "stream/GameManager.h"

namespace {

constexpr int actionsBetweenWaysBack = 1000;
constexpr int actionsBetweenLabelChecks = 20;
// MoveFinger uses the numbers below this, and PressTwoControls this one and the next, so that the
// two don't disturb each other.
constexpr int fingers = 3;
constexpr double day = 24 * 60 * 60;

/// Adds the value or takes it out, and says whether it is in now.
template <class T>
bool Toggle(std::set<T>& set, const T& value) {
    // erase returns 1 if the value was in, which ends the expression with false; only otherwise is
    // it inserted.
    return !set.erase(value) && set.insert(value).second;
}

std::string NameWithoutDigits(const Widget& control) {
    std::string path = control.Object().Path();
    // Rows of a list count as one control: "list/item7" and "list/item12" both become "list/item".
    std::erase_if(path, [](char character) { return character >= '0' && character <= '9'; });
    return path;
}

}  // namespace

// Eight seeds in a row cover the cases. Seed 6 gives 6 % 4 = 2, Middle, and 6 / 4 = 1, which is
// odd, so its save is absurd. Multiples of 4 start a new player, who has no stored save to make
// absurd.
Monkey::Monkey(std::uint64_t seed, MonkeyTally& tally, std::string serverUrl)
    : dice(seed),
      tally(tally),
      progress(static_cast<Progress>(seed % 4)),
      isSaveAbsurd(seed % 4 != 0 && seed / 4 % 2),
      serverUrl(std::move(serverUrl)) {
    Open(DriverOptions().startUtcTicks, true);
}

void Monkey::Open(std::int64_t utcTicks, bool isFirstStart) {
    // Order matters here: the save and the neighbours must be stored before the game starts, and
    // the unreliable line installed before it sends its first request. A later start stores
    // nothing, since it must find what the game itself left behind.
    const auto launch = [this, isFirstStart] {
        if (isFirstStart) {
            StoreSave(progress, isSaveAbsurd, dice);
            if (serverUrl.empty()) StoreNeighbours(folder.Path(), dice);
        }
        UnreliableHttp::Install(line, dice);
        StartGame();
    };
    // The options draw from the dice in the order written, so moving one changes what a seed
    // plays. Repeated frame rates are weights: 8 and 15 fill two of the eight places each.
    driver.emplace(DriverOptions{.seed = dice.Bits(),
                                 .startUtcTicks = utcTicks,
                                 .screen = AnyScreen(),
                                 .fps = dice.OneOf({3.0, 5.0, 8.0, 8.0, 15.0, 15.0, 30.0, 60.0}),
                                 .locale = dice.OneOf({"en_US.UTF-8", "ja_JP.UTF-8", "de_DE.UTF-8"}),
                                 .dataFolder = folder.Path(),
                                 .serverUrl = serverUrl,
                                 .launch = launch,
                                 .onError = [this](const std::string& error) { errors.push_back(error); }});
}

void Monkey::Play(int actions) {
    for (int count = 1; count <= actions; ++count) {
        // The place is noted before the action, which may itself change the scene or end the
        // battle. A battle is told by the mode, not by the scene.
        const bool isBattle = GameManager::CurrentMode() == GAME_MODE::BATTLE;
        const std::string place = isBattle ? MonkeyTally::battle : driver->SceneName();
        const Action& action = ChooseAction();
        if (onAction) onAction(fmt::format("{} {}: {}", count, place, action.name));
        ++tally.actionsIn[place];
        (this->*action.take)();
        // Several events often share a frame, as they do on a slow device.
        if (action.take == &Monkey::PressControl || dice.OneIn(4)) driver->Frames(1);
        Check();
        if (count % actionsBetweenLabelChecks == 0 && !isSaveAbsurd) CheckLabels();
        // The last action always triggers the way back, so Play ends in the stream; when it is
        // also a thousandth one, this still happens once.
        if (count % actionsBetweenWaysBack == 0 || count == actions) GoBack();
    }
}

const Monkey::Action& Monkey::ChooseAction() {
    static constexpr Action actions[] = {
        {"press", 3000, &Monkey::PressControl}, {"two presses", 300, &Monkey::PressTwoControls},
        {"tap", 1500, &Monkey::TapAnywhere},    {"finger", 1500, &Monkey::MoveFinger},
        {"drag", 300, &Monkey::Drag},           {"wheel", 600, &Monkey::TurnWheel},
        {"text", 600, &Monkey::TypeText},       {"key", 1500, &Monkey::ToggleKey},
        {"pause", 100, &Monkey::Pause},         {"focus", 150, &Monkey::ToggleFocus},
        {"clock", 150, &Monkey::JumpClock},     {"line", 60, &Monkey::ChangeLine},
        {"resize", 10, &Monkey::Resize},        {"draw", 2, &Monkey::Draw},
        {"restart", 3, &Monkey::Restart},
    };
    int draw = dice.Int(0, std::accumulate(std::begin(actions), std::end(actions), 0,
                                           [](int sum, const Action& action) { return sum + action.weight; }));
    // Subtracts weights until the draw falls below zero: a draw of 3100 leaves 100 after "press"
    // and -200 after "two presses", which is chosen. The draw must be less than the sum of the
    // weights, or no entry would match. The array is static, so the returned reference stays
    // valid.
    return *std::ranges::find_if(actions, [&draw](const Action& action) { return (draw -= action.weight) < 0; });
}

void Monkey::Check() {
    // Errors are collected by the driver's callback and raised only here. The list isn't cleared,
    // so after one error each further check fails too.
    if (!errors.empty()) throw Finding("the game logged an error: " + errors.front());
    CheckAmounts(isSaveAbsurd);
}

/// The line stays as it is: a player must get back with the server down, too.
void Monkey::GoBack() {
    if (onAction) onAction("the way back");
    while (!heldFingers.empty()) driver->Up(AnyPoint(), heldFingers.extract(heldFingers.begin()).value());
    // The exchange empties the member at once and leaves the loop its own copy of the keys.
    for (const std::string& key : std::exchange(heldKeys, {})) {
        driver->Post({.type = InputEvent::Type::KeyUp, .text = key});
    }
    driver->Focus(true);
    // Gives the releases and the regained focus a frame to take effect before the search for the
    // way back begins.
    driver->Frames(1);
    FindWayBack(*driver, dice);
    Check();
    ++tally.waysBack;
}

// The actions.

void Monkey::PressControl() {
    // Picked once and used for both events, because each call of AnyControl draws anew and counts
    // a press.
    const Vec2 point = AnyControl();
    driver->Down(point);
    if (dice.OneIn(4)) driver->Frames(1);
    driver->Up(point);
    // The press has also lifted finger 0, which MoveFinger may have left down; if it stayed in the
    // set, the next toggle would lift it a second time.
    heldFingers.erase(0);
}

/// The second finger lifts when the first has already had its effect.
void Monkey::PressTwoControls() {
    const Vec2 points[] = {AnyControl(), AnyControl()};
    driver->Down(points[0], fingers);
    driver->Down(points[1], fingers + 1);
    driver->Up(points[0], fingers);
    // With no frames in between, both fingers lift within the same frame.
    driver->Frames(dice.Int(0, 3));
    driver->Up(points[1], fingers + 1);
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    driver->Down(point);
    driver->Up(point);
    heldFingers.erase(0);
}

/// Fingers stay down while other actions go on.
void Monkey::MoveFinger() {
    const int finger = dice.Int(0, fingers);
    if (dice.OneIn(2)) return driver->Move(AnyPoint(), finger);
    // Toggle updates the set and picks the event in one go, so the set and the driver agree.
    Toggle(heldFingers, finger) ? driver->Down(AnyPoint(), finger) : driver->Up(AnyPoint(), finger);
}

void Monkey::Drag() {
    driver->Down(dice.OneIn(2) ? AnyControl() : AnyPoint());
    const Vec2 to = AnyPoint();
    driver->Move(to);
    driver->Frames(dice.Int(1, 4));
    driver->Up(to);
    heldFingers.erase(0);
}

void Monkey::TurnWheel() {
    const Vec2 notches(0, dice.OneOf({-100.f, -3.f, -1.f, 0.2f, 1.f, 100.f}));
    driver->Post({.type = InputEvent::Type::Wheel, .point = AnyPoint(), .amount = notches});
}

void Monkey::TypeText() {
    // Filled as well because ToggleKey may come to hold Left Ctrl and V together.
    driver->GetDevice().clipboard = AwkwardText(dice);
    const InputEvent::Type type = dice.OneIn(5) ? InputEvent::Type::Composition : InputEvent::Type::Text;
    driver->Post({.type = type, .text = AwkwardText(dice)});
}

void Monkey::ToggleKey() {
    const std::string key(dice.OneOf<std::string_view>(
        {"Escape", "Return", "Space", "Backspace", "Delete",     "Home",       "End", "Left",
         "Right",  "Up",     "Down",  "W",         "A",          "S",          "D",   "Q",
         "E",      "R",      "V",     "Left Ctrl", "Left Shift", rightMouseKey}));
    driver->Post({.type = Toggle(heldKeys, key) ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, .text = key});
}

void Monkey::Pause() {
    driver->Frames(dice.OneOf({3, 10, 40}));
}

void Monkey::ToggleFocus() {
    driver->Focus(!Service<Application>().IsFocused());
}

void Monkey::JumpClock() {
    driver->Skip(AnyLeap());
}

void Monkey::ChangeLine() {
    using enum UnreliableHttp::Line;
    // Repeats are weights: Up has four of the nine places, Slow two and the others one each.
    line = dice.OneOf({Up, Up, Up, Up, Slow, Slow, Garbled, Maintenance, Down});
}

void Monkey::Resize() {
    Service<Screen>() = AnyScreen();
}

void Monkey::Draw() {
    driver->Capture();
}

/// Now and then the game gets no chance to save.
void Monkey::Restart() {
    if (!dice.OneIn(3)) driver->Quit();
    driver->Skip(AnyLeap());
    // The clock belongs to the driver, so the time must be read before the driver is destroyed,
    // yet after the leap that passes between the two runs.
    const std::int64_t now = driver->GetClock().UtcTicks();
    driver.reset();
    // The new driver starts with nothing held; old entries would turn the next press into a
    // release.
    heldFingers.clear();
    heldKeys.clear();
    Open(now, false);
    ++tally.restarts;
}

/// A little beyond the window, where a held pointer can go.
Vec2 Monkey::AnyPoint() {
    // On a screen 540 wide, x runs from -27 to 567.
    return Service<Screen>().Size() * Vec2{dice.Float(-0.05f, 1.05f), dice.Float(-0.05f, 1.05f)};
}

/// Of two controls it takes the one pressed less often, which leads into the corners of the game.
Vec2 Monkey::AnyControl() {
    const std::vector<Widget*> controls = Service<Canvas>().PressableWidgets();
    if (controls.empty()) return AnyPoint();
    const Widget* control = dice.Pick(controls);
    const Widget* other = dice.Pick(controls);
    // A control not seen before counts as 0 and so wins over any that was pressed; on a tie the
    // first stays.
    if (presses[NameWithoutDigits(*other)] < presses[NameWithoutDigits(*control)]) control = other;
    const std::string name = NameWithoutDigits(*control);
    ++presses[name];
    ++tally.presses[name];
    if (onAction) onAction("    " + control->Object().Path());
    return control->WindowRect().Centre();
}

Screen Monkey::AnyScreen() {
    return dice.OneOf<Screen>({{540, 960}, {270, 585}, {384, 512}, {640, 360}});
}

double Monkey::AnyLeap() {
    const double seconds = dice.Float(0, 1) * dice.OneOf({60.0, 1800.0, 7200.0, 3 * day, 4000 * day});
    // Only the 4000-day scale can exceed three days, and such leaps go back as often as forward.
    // Shorter ones go back one time in six: half of one third. So 0.5 * 7200 gives an hour, mostly
    // forward.
    return dice.OneIn(3) || seconds > 3 * day ? seconds * dice.OneOf({-1, 1}) : seconds;
}
