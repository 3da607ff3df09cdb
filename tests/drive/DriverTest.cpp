/*
 * Drives a small scene of dice through the text protocol and through Player, and checks the
 * answers, the order of input, the clock and the captured pixels. A Script sends one line to the
 * protocol and parses the JSON that comes back. A line that presses or types becomes input events
 * over one or more simulated frames, and a click on a die draws random values and logs the die's
 * path. Those two effects let the tests see which object was hit and whether a seed repeats.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "drive/Protocol.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "support/Player.h"

namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

/// A button over the whole window, whose click draws a number and some bytes.
Button& AddDice(SceneObject& parent) {
    SceneObject& object = parent.AddChild("dice");
    object.Add<Widget>();
    Label& label = object.Add<Label>();
    Button& button = object.Add<Button>();
    // The label may be captured by reference because it sits on the same object as the button.
    button.Subscribe(button.clicked, [&label] {
        std::uint8_t bytes[4];
        Service<Device>().RandomBytes(bytes);
        // Draws from both sources of chance, so the test of seeds notices if either doesn't follow
        // the seed.
        label.text = fmt::format("{} {}", Service<Random>().Int(0, 1 << 30), fmt::join(bytes, "."));
        Log::Debug("rolled {}", label.Object().Path());
    });
    return button;
}

/// Three dice over one another: the first is covered and the topmost lets the pointer through.
void OpenTable() {
    Service<Canvas>();
    Service<Scene>().Replace("Table", [](SceneObject& root) {
        SceneObject& table = root.AddChild("table");
        AddDice(table.AddChild("covered"));
        AddDice(table.AddChild("open").AddChild("cup"));
        SceneObject& ghost = table.AddChild("ghost");
        // Widgets below this group are drawn but take no input, so a press at their place goes to
        // the die underneath.
        ghost.Add<CanvasGroup>().SetTakesInput(false);
        AddDice(ghost);
    });
}

// A driver with its protocol. The driver is declared first because the protocol refers to it while
// both are made and destroyed. Parsing throws if an answer isn't JSON, so each call checks that
// too.
struct Script {
    explicit Script(DriverOptions options = {.launch = OpenTable}) : driver(std::move(options)) {}

    json operator()(std::string_view line) { return json::parse(protocol.Answer(line)); }

    Driver driver;
    Protocol protocol{driver};
};

TEST(Driver, ABadCommandGetsAnErrorAndChangesNothing) {
    Script script;
    const std::int64_t start = script.driver.GetClock().UtcTicks();
    for (const char* line : {"",
                             "dance",
                             "\xff\xfe",
                             "wait",
                             "wait -1",
                             "wait nan",
                             "wait inf",
                             "wait 1e300",
                             "wait 1 2",
                             "frames 1.5",
                             "frames -3",
                             "skip 1e30",
                             "skip -1e12",
                             "skip +-5",
                             "tap 1",
                             "tap 1 x",
                             "down 1e40 0",
                             "press",
                             "press nothing",
                             "press /",
                             "key",
                             "key NoSuchKey",
                             "key W -1",
                             "key W soon",
                             "focus 2",
                             "ui now",
                             "shot",
                             "shot /no/such/folder/a.png",
                             "quit now"}) {
        const json answer = script(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_NE(answer.value("error", ""), "") << line;
    }
    // None of the refused lines moved the clock, not even those that begin with a known command
    // such as wait or skip.
    EXPECT_EQ(script.driver.GetClock().UtcTicks(), start);
    EXPECT_FALSE(script.protocol.HasQuit());
    // Blanks in front and a carriage return at the end don't count as part of the command.
    EXPECT_EQ(script("  wait 0.5\r"), json({{"ok", true}}));
}

TEST(Driver, PressFindsTheFirstPressableObjectOfThePath) {
    Script script;
    // A path names objects in order from the outside in and may leave out levels: table/dice finds
    // table/open/cup/dice.
    for (const std::string path : {"dice", "cup/dice", "table/dice", "table/open/cup/dice"}) {
        EXPECT_EQ(script("press " + path)["ok"], true) << path;
        // There is one entry in each round, so the log in an answer goes back only to the previous
        // state command.
        EXPECT_THAT(script("state")["log"], ElementsAre("rolled table/open/cup/dice")) << path;
    }
    // In turn: part of a name, an object without a button, names in the wrong order, one object
    // named twice, again one named twice, a die that is covered, and a die whose group takes no
    // input.
    for (const std::string path :
         {"ice", "cup", "cup/open/dice", "cup/cup/dice", "dice/dice", "covered/dice", "ghost/dice"}) {
        EXPECT_EQ(script("press " + path)["ok"], false) << path;
    }
    const json objects = script("ui")["objects"];
    ASSERT_EQ(objects.size(), 3);
    EXPECT_EQ(objects[0],
              json::parse(R"({"path":"table/covered/dice","rect":[0,0,540,960],"pressable":false,"text":""})"));
    EXPECT_EQ(objects[1]["pressable"], true);
}

TEST(Driver, InputArrivesAsADeviceWouldSendIt) {
    Script script;
    std::vector<std::string> seen;
    Subscriptions listening;
    listening.Add(Service<Input>().events.Subscribe([&](const InputEvent& event) {
        seen.push_back(
            fmt::format("{}:{}@{},{}", Service<FrameLoop>().FrameNumber(), event.text, event.point.x, event.point.y));
    }));
    listening.Add(Service<Application>().focusChanged.Subscribe([&](bool) { seen.push_back("focus"); }));
    listening.Add(Service<Application>().quitting.Subscribe([&] { seen.push_back("quit"); }));
    for (const char* line : {"tap 10 60", "key left shift 0.5", "key Keypad 1", "type  a b", "quit"}) script(line);
    // A tap at 60 from the top arrives at 960 - 60 = 900, down in one frame and up in the next.
    // Half a second of holding is 30 frames, from 3 to 33. The 1 of Keypad 1 belongs to the key's
    // name and is no duration. Only one blank after type is dropped, so the text keeps the other.
    // Quitting reports the loss of focus first.
    EXPECT_THAT(seen, ElementsAre("1:@10,900", "2:@10,900", "3:Left Shift@0,0", "33:Left Shift@0,0", "34:Keypad 1@0,0",
                                  "35:Keypad 1@0,0", "36: a b@0,0", "focus", "quit"));
}

TEST(Driver, TheClockStartsInLocalTimeAndFollowsFramesAndSkips) {
    Player player({.start = "2026-03-08T01:00:00", .zone = "America/New_York", .launch = OpenTable});
    const Clock& clock = Service<Clock>();
    constexpr std::int64_t hour = 3600 * Clock::ticksPerSecond;
    const std::int64_t start = clock.UtcTicks();
    // One in the morning in New York is 06:00 UTC, an hour before summer time begins there.
    EXPECT_EQ(start, Clock::unixEpochTicks + 1'772'949'600 * Clock::ticksPerSecond);
    EXPECT_EQ(clock.OffsetAt(start), -5 * hour);

    player.Wait(600);
    player.Skip(7200);
    player.Skip(-600);
    // The ten minutes waited and the ten skipped backward cancel out, which leaves the skip of two
    // hours. That lies past the change, so the offset is now -4 hours.
    EXPECT_EQ(clock.UtcTicks(), start + 2 * hour);
    EXPECT_EQ(clock.OffsetAt(clock.UtcTicks()), -4 * hour);
    // A day that doesn't exist is refused and not carried over into March.
    EXPECT_THROW(SimulatedClock::UtcTicksOf("2026-02-30T12:00:00"), DriverError);
}

TEST(Driver, TheSameSeedAndScriptGiveTheSameAnswersEvenSideBySide) {
    Script first({.seed = 7, .launch = OpenTable});
    Script second({.seed = 7, .launch = OpenTable});
    Script other({.seed = 8, .launch = OpenTable});
    for (const char* line : {"press dice", "ui", "wait 1", "press dice", "state", "ui"}) {
        // Runs ahead of the other two, so any state that the drivers shared would show up as a
        // difference between their answers.
        other(line);
        EXPECT_EQ(first(line), second(line)) << line;
    }
    EXPECT_NE(first("ui"), other("ui"));
    EXPECT_EQ(first.driver.Capture().pixels, second.driver.Capture().pixels);
    EXPECT_NE(first.driver.Capture().pixels, other.driver.Capture().pixels);
}

TEST(Driver, CapturesWhatACameraSeesBeforeAnyShot) {
    Player player({.launch = OpenTable});
    Camera& camera = Service<Scene>().Root().AddChild("camera").Add<Camera>();
    camera.background = {1, 0, 1};
    camera.target = std::make_shared<RenderTarget>(RenderTarget{2, 1});
    player.Frames(1);
    const Bitmap seen = Service<Capture>().ReadPixels(*camera.target);
    // Two pixels of the background colour, four bytes each, with full alpha.
    EXPECT_THAT(seen.pixels, ElementsAre(255, 0, 255, 255, 255, 0, 255, 255));
    // Saving creates the missing folders. The second call fails because its path is now a folder,
    // and it says so by returning false.
    EXPECT_TRUE(Service<Capture>().SavePng(seen, player.DataFolder() / "new/folder/a.png"));
    EXPECT_FALSE(Service<Capture>().SavePng(seen, player.DataFolder() / "new"));
}

TEST(Player, WhatGoesWrongFailsTheTest) {
    Player player({.launch = OpenTable});
    EXPECT_THAT([&] { player.Press("ghost/dice"); },
                testing::ThrowsMessage<DriverError>(HasSubstr("table/open/cup/dice")));
    // The macro catches the failure that a logged error causes, so this test itself passes.
    EXPECT_NONFATAL_FAILURE(Log::Error("out of cheese"), "out of cheese");
    // Has to come before the error, which then counts as expected and fails nothing.
    player.ExpectError("cheese");
    Log::Error("out of cheese");
}

}  // namespace
