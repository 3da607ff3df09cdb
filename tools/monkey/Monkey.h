#pragma once

#include <map>

#include "drive/Driver.h"
#include "fuzz/Dice.h"
#include "monkey/StartingPoint.h"
#include "monkey/UnreliableHttp.h"

/// Where monkeys have been, and what they did there.
struct MonkeyTally {
    static constexpr const char* battle = "battle";

    /// By the name of the scene, or `battle`.
    std::map<std::string, int> actionsIn;
    /// By the control's path, without digits.
    std::map<std::string, int> presses;
    int restarts = 0;
    int waysBack = 0;
};

/// Plays one data folder at random, doing all that a player and a device can do, and checks the game after each action.
/// The seed decides the save that it starts from, the device and every action.
class Monkey {
public:
    /// Hears of each action before it is taken.
    std::function<void(const std::string&)> onAction;

    /// An empty `serverUrl` runs a server inside the game, with neighbours of the seed's.
    Monkey(std::uint64_t seed, MonkeyTally& tally, std::string serverUrl = {});

    /// Ends back in the stream. Throws a `Finding`, or whatever the game throws.
    void Play(int actions);
    Driver& GetDriver() { return *driver; }

private:
    struct Action {
        const char* name;
        int weight;
        void (Monkey::*take)();
    };

    void Open(std::int64_t utcTicks, bool isFirstStart);
    const Action& ChooseAction();
    void Check();
    void GoBack();

    void PressControl();
    void PressTwoControls();
    void TapAnywhere();
    void MoveFinger();
    void Drag();
    void TurnWheel();
    void TypeText();
    void ToggleKey();
    void Pause();
    void ToggleFocus();
    void JumpClock();
    void ChangeLine();
    void Resize();
    void Draw();
    void Restart();

    Vec2 AnyPoint();
    /// Any point when nothing can be pressed.
    Vec2 AnyControl();
    Screen AnyScreen();
    double AnyLeap();

    Dice dice;
    MonkeyTally& tally;
    const Progress progress;
    const bool isSaveAbsurd;
    const std::string serverUrl;
    UnreliableHttp::Line line = UnreliableHttp::Line::Up;
    /// Its own, so that a seed plays the same whatever the tally holds.
    std::map<std::string, int> presses;
    std::set<int> heldFingers;
    std::set<std::string> heldKeys;
    std::vector<std::string> errors;
    TempFolder folder;
    std::optional<Driver> driver;
};
