/*
 * Runs the game for a test through a `Driver`, and turns what can't be done into failures.
 * `Session` holds what outlives one run of the game, while `Restart` replaces the driver inside
 * it. Calls that touch the game go through `GetDriver`, which makes this player's game the current
 * one, so several players can take turns in one process. A step that can't be done ends in `Fail`,
 * which throws; logged errors go to `OnError` as they come, and the destructor checks that the
 * expected ones did come.
 */
#include "support/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <map>

#include "drive/TempFolder.h"
#include "foundation/save/VQJSaveDataMaanger.h"
#include "platform/services/ObjectStore.h"
#include "platform/services/Storage.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

// Held by pointer, so that its address stays the same when a `Player` is moved: the driver's error
// callback is bound to it. The driver is the last member and so is destroyed first, while the
// folder and the expected errors still exist.
struct Player::Session {
    PlayerOptions options;
    TempFolder folder;
    /// Whether each has come.
    std::map<std::string, bool> expectedErrors;
    int restarts = 0;
    std::optional<Driver> driver;

    void OnError(const std::string& text) {
        bool isExpected = false;
        for (auto& [piece, hasCome] : expectedErrors) {
            // The loop goes on after a match, so one error can satisfy several pieces.
            if (text.find(piece) != std::string::npos) isExpected = hasCome = true;
        }
        EXPECT_TRUE(isExpected) << "The game logged an error: " << text;
    }
};

Player::Player(PlayerOptions options) : session(std::make_unique<Session>()) {
    // Must come before `Open`, since the start is given as local time in this zone.
    setenv("TZ", options.zone.c_str(), 1);
    tzset();
    // Registered before the game opens, as the launch itself may log errors, and before the
    // options are moved away.
    for (const std::string& piece : options.expectedErrors) ExpectError(piece);
    session->options = std::move(options);
    Open(SimulatedClock::UtcTicksOf(session->options.start));
}

Player::Player(Player&&) noexcept = default;

Player::~Player() {
    // A player that was moved from has no session, and so nothing to close or check.
    if (!session) return;
    // Closed before the check below, so that an error logged while the game shuts down still
    // counts.
    session->driver.reset();
    for (const auto& [piece, hasCome] : session->expectedErrors) {
        EXPECT_TRUE(hasCome) << "The game logged no error with \"" << piece << "\"";
    }
}

void Player::Open(std::int64_t utcTicks) {
    const PlayerOptions& options = session->options;
    // The seed moves by 2^32 with each restart: seed 1 becomes 4294967297 after the first. A
    // reopened game thus draws other numbers, and doesn't collide with a player who has a small
    // seed of their own. The data folder stays the same, which is how the save carries over.
    session->driver.emplace(DriverOptions{
        .seed = options.seed + (std::uint64_t{1} << 32) * session->restarts,
        .startUtcTicks = utcTicks,
        .screen = options.screen,
        .fps = options.fps,
        .locale = options.language == language::japanese ? "ja_JP.UTF-8" : "en_US.UTF-8",
        .dataFolder = DataFolder(),
        .serverUrl = options.serverUrl,
        .launch = options.launch,
        .onError = std::bind_front(&Session::OnError, session.get()),
    });
}

Driver& Player::GetDriver() {
    session->driver->MakeCurrent();
    return *session->driver;
}

const std::filesystem::path& Player::DataFolder() const {
    return session->folder.Path();
}

void Player::Press(std::string_view path) {
    // The driver's error is caught and raised again through `Fail`, which adds the list of what
    // could have been pressed.
    try {
        GetDriver().Press(path);
    } catch (const DriverError& error) {
        Fail(error.what());
    }
}

void Player::PressStart() {
    Press("loadGameButton");
    WaitForScene("GameScene");
    // The request for the server's time covers the screen until its reply is in.
    Frames(1);
}

void Player::Drag(Vec2 from, Vec2 to, double seconds) {
    Driver& driver = GetDriver();
    // One move per frame: 0.2 seconds at 60 fps make 12 steps. The minimum of 1 keeps the division
    // below valid, and lets a drag of no duration still reach its end.
    const int steps = std::max(static_cast<int>(seconds * session->options.fps), 1);
    driver.Down(from);
    driver.Frames(1);
    for (int step = 1; step <= steps; ++step) {
        // The share runs from 1/12 to 12/12 in that example, so the pointer is already at `to`
        // when it is let go.
        driver.Move(glm::mix(from, to, static_cast<float>(step) / steps));
        driver.Frames(1);
    }
    driver.Up(to);
    driver.Frames(1);
}

void Player::Focus(bool focused) {
    GetDriver().Focus(focused);
    Frames(1);
}

void Player::WaitUntil(const std::function<bool()>& condition, double seconds) {
    Driver& driver = GetDriver();
    // Checked before the first frame, so a condition that already holds costs no game time. The
    // limit counts frames, not real time: 30 seconds at 60 fps are 1800 frames.
    for (int frames = 0; !condition(); ++frames) {
        if (frames > seconds * session->options.fps) Fail(fmt::format("waited {} seconds in vain", seconds));
        driver.Frames(1);
    }
}

void Player::WaitFor(std::string_view path, double seconds) {
    for (int frames = 0; !CanPress(path) && frames < seconds * session->options.fps; ++frames) Frames(1);
    // Asked again because the loop also ends when time runs out; an object that became pressable
    // in the last frame still passes.
    if (!CanPress(path)) Fail(fmt::format("\"{}\" is still not pressable after {} seconds", path, seconds));
}

void Player::WaitForScene(std::string_view name) {
    WaitUntil([&] { return SceneName() == name; });
}

void Player::Restart(double secondsAway, const std::function<void()>& meanwhile) {
    // The order matters. The game quits first, then the clock moves on, and the time is read while
    // the driver that owns the clock still exists. `meanwhile` runs without a driver, so it can
    // use `DataFolder` but no call that reaches the game. The count goes up before `Open`, which
    // derives the seed from it.
    GetDriver().Quit();
    Skip(secondsAway);
    const std::int64_t now = GetDriver().GetClock().UtcTicks();
    session->driver.reset();
    if (meanwhile) meanwhile();
    ++session->restarts;
    Open(now);
}

VQJSaveData& Player::Save() {
    GetDriver().MakeCurrent();
    VQJSaveDataMaanger* saves = VQJSaveDataMaanger::Find();
    if (!saves) Fail("the scene has no save manager");
    return saves->data;
}

VQJSaveData Player::StoredSave() {
    GetDriver().MakeCurrent();
    const std::optional<std::string> json = Service<Storage>().Read("glowreach.json", ObjectStore::largestFile);
    if (!json) Fail("nothing has been saved");
    // Parsed into a separate tree, so changing the result affects neither the file nor the running
    // game.
    return FromJson<VQJSaveData>(*json);
}

std::string Player::Text(std::string_view path) {
    const std::vector<std::string> texts = Texts(path);
    if (texts.empty()) Fail(fmt::format("no visible text matches \"{}\"", path));
    return texts.front();
}

std::vector<std::string> Player::Texts(std::string_view path) {
    std::vector<std::string> texts;
    for (const Widget* widget : GetDriver().Find(path)) {
        // Asked for before labels, so that an input field gives its own text and not that of a
        // label under it. A match with neither adds nothing, so the result can be shorter than the
        // list of matches.
        if (const auto* field = widget->Object().Get<TextField>()) {
            texts.push_back(field->text);
        } else if (const auto* label = widget->Object().GetInChildren<Label>()) {
            texts.push_back(label->text);
        }
    }
    return texts;
}

bool Player::Sees(std::string_view words) {
    GetDriver().MakeCurrent();
    return std::ranges::any_of(Service<Canvas>().VisibleWidgets(), [words](const Widget* widget) {
        const auto* label = widget->Object().Get<Label>();
        // Looks at the label on the widget itself, not under it, and skips disabled ones. Empty
        // words are found in any enabled label.
        return label && label->IsEnabled() && label->text.find(words) != std::string::npos;
    });
}

float Player::Fill(std::string_view path) {
    for (const Widget* widget : GetDriver().Find(path)) {
        // Matches without an image of their own are passed over, so the value may come from a
        // later match.
        if (const auto* image = widget->Object().Get<Image>()) return image->fillAmount;
    }
    Fail(fmt::format("no visible image matches \"{}\"", path));
}

Rect Player::RectOf(std::string_view path) {
    const std::vector<Widget*> widgets = GetDriver().Find(path);
    if (widgets.empty()) Fail(fmt::format("nothing visible matches \"{}\"", path));
    return widgets.front()->WindowRect();
}

void Player::ExpectError(std::string piece) {
    // Expecting a piece a second time changes nothing: one that has already come keeps its mark.
    session->expectedErrors.emplace(std::move(piece), false);
}

void Player::Fail(const std::string& problem) {
    // `SceneName` also makes this player's game current, which the canvas lookups below depend on.
    std::string message = fmt::format("{}. Pressable in {}:", problem, SceneName());
    for (const Widget* widget : Service<Canvas>().VisibleWidgets()) {
        if (Service<Canvas>().IsPressable(*widget)) message += "\n  " + widget->Object().Path();
    }
    throw DriverError(message + "\n");
}
