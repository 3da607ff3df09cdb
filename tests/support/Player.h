#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drive/Driver.h"
#include "foundation/save/VQJSaveData.h"

struct PlayerOptions {
    int language = language::english;
    std::uint64_t seed = 1;
    /// Local time in `zone`.
    std::string start = "2026-03-01T12:00:00";
    /// As TZ has it. The process has one zone: that of the player made last.
    std::string zone = "UTC";
    Screen screen;
    double fps = 60;
    /// Empty runs a server inside the game.
    std::string serverUrl;
    /// Opens the first scene, at the start and at each restart.
    std::function<void()> launch = StartGame;
    /// Pieces of the errors that the log is to show; see `Player::ExpectError`.
    std::vector<std::string> expectedErrors;
};

/// Somebody playing the real game in a test, with a data folder of their own. Paths are matched as the driver matches
/// them, and points are window pixels from the top left. Whatever can't be done ends the test as a failure, and so does
/// an error in the log that wasn't expected. After any call, `Service<T>()` and `Instance()` reach this player's game.
class Player {
public:
    explicit Player(PlayerOptions options = {});
    Player(Player&&) noexcept;
    ~Player();

    /// For what the calls below don't cover: single pointer events, more fingers, the device.
    Driver& GetDriver();
    SimulatedDevice& GetDevice() { return GetDriver().GetDevice(); }
    const std::filesystem::path& DataFolder() const;

    void Press(std::string_view path);
    /// From the title into the stream scene.
    void PressStart();
    void Tap(Vec2 point) { GetDriver().Tap(point); }
    /// Presses, moves evenly over that time, and lets go.
    void Drag(Vec2 from, Vec2 to, double seconds = 0.2);
    void Type(std::string_view text) { GetDriver().Type(text); }
    void Key(std::string_view name, double seconds = 0) { GetDriver().Key(name, seconds); }
    /// Runs the frame in which it arrives.
    void Focus(bool focused);

    void Wait(double seconds) { GetDriver().Wait(seconds); }
    void Frames(int count) { GetDriver().Frames(count); }
    /// Runs frames until the condition holds, which it must within that much game time.
    void WaitUntil(const std::function<bool()>& condition, double seconds = 30);
    /// Until the object can be pressed.
    void WaitFor(std::string_view path, double seconds = 30);
    void WaitForScene(std::string_view name);
    /// Moves the device's clock without running frames.
    void Skip(double seconds) { GetDriver().Skip(seconds); }

    /// Closes the game and opens it again after that time. `meanwhile` runs while it is closed.
    void Restart(double secondsAway = 0, const std::function<void()>& meanwhile = {});

    /// The tree in memory. Every scene replaces it: keep no reference.
    VQJSaveData& Save();
    /// The tree in the save file.
    VQJSaveData StoredSave();

    std::string SceneName() { return GetDriver().SceneName(); }
    bool IsShown(std::string_view path) { return !GetDriver().Find(path).empty(); }
    bool CanPress(std::string_view path) { return GetDriver().FindPressable(path); }
    /// Of the first visible match that has a text, itself or under it.
    std::string Text(std::string_view path);
    /// Of every visible match that has one, back to front.
    std::vector<std::string> Texts(std::string_view path);
    /// Whether any visible label contains the words.
    bool Sees(std::string_view words);
    float Fill(std::string_view path);
    Rect RectOf(std::string_view path);

    // Each since it was last asked for.
    std::vector<std::string> Sounds() { return GetDriver().sounds.Take(); }
    std::vector<std::string> Spoken() { return GetDriver().spoken.Take(); }
    std::vector<std::string> Log() { return GetDriver().log.Take(); }
    /// Errors that contain `piece` no longer fail the test, and at least one must come before it ends.
    void ExpectError(std::string piece);

    Bitmap Capture() { return GetDriver().Capture(); }
    void Shot(const std::filesystem::path& file) { GetDriver().Shot(file); }

private:
    struct Session;

    void Open(std::int64_t utcTicks);
    /// Ends the test with the problem and with what the player could have pressed.
    [[noreturn]] void Fail(const std::string& problem);

    std::unique_ptr<Session> session;
};
