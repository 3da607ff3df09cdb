#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "content/Game.h"
#include "drive/DriverError.h"
#include "drive/Journal.h"
#include "drive/SimulatedClock.h"
#include "drive/SimulatedDevice.h"
#include "drive/TempFolder.h"
#include "platform/input/Input.h"
#include "platform/render/Texture.h"
#include "platform/scene/Engine.h"
#include "platform/services/Screen.h"

class GlWindow;
class OffscreenView;
class SceneObject;
class Widget;

/// How a driven run begins. The defaults start a new game, in a folder and with a server of its own.
struct DriverOptions {
    std::uint64_t seed = 1;
    std::int64_t startUtcTicks = SimulatedClock::UtcTicksOf("2026-03-01T12:00:00");
    Screen screen;
    double fps = 60;
    /// As LANG has it.
    std::string locale = "en_US.UTF-8";
    /// Empty for a temporary one.
    std::filesystem::path dataFolder;
    /// Empty runs a server inside the game.
    std::string serverUrl;
    /// Opens the first scene, once the services are there.
    std::function<void()> launch = StartGame;
    /// Hears each error of the log, in place of standard error.
    std::function<void(const std::string&)> onError;
};

/// Whether the last name of `path` is the object's, and its earlier names occur in order among the object's ancestors.
bool MatchesPath(const SceneObject& object, std::string_view path);

/// One run of the game on a simulated clock, without a display or a loudspeaker. It acts only as a player or a device
/// can, and the same seed and calls give the same game. Points are window pixels from the top left. Every call makes
/// this run the thread's current one; a call that can't be carried out throws `DriverError`.
class Driver {
public:
    Journal sounds;
    Journal spoken;
    Journal log;

    explicit Driver(DriverOptions options = {});
    ~Driver();

    void MakeCurrent() { engine.MakeCurrent(); }
    SimulatedDevice& GetDevice() { return *device; }
    const SimulatedClock& GetClock() const { return *clock; }

    void Frames(std::int64_t count);
    /// Runs the nearest whole number of frames.
    void Wait(double seconds);
    /// Moves the device's clock, forward or back, without running frames.
    void Skip(double seconds) { clock->Advance(seconds); }

    // These arrive in the next frame.
    void Down(Vec2 point, int finger = 0) { Point(InputEvent::Type::PointerDown, point, finger); }
    void Move(Vec2 point, int finger = 0);
    void Up(Vec2 point, int finger = 0) { Point(InputEvent::Type::PointerUp, point, finger); }
    void Focus(bool focused);
    void Post(InputEvent event);

    /// Down, a frame, up, a frame.
    void Tap(Vec2 point);
    /// Taps the first pressable object that matches.
    void Press(std::string_view path);
    /// Commits the text, and runs a frame.
    void Type(std::string_view text);
    /// Holds the key of that SDL name for at least a frame, and runs one more after letting go.
    void Key(std::string_view name, double seconds = 0);
    /// The name as SDL spells it; none when there is no such key.
    static std::optional<std::string> KeyNamed(std::string_view name);
    /// Closes the window as a player would.
    void Quit() { engine.Quit(); }

    /// The visible widgets that match, back to front.
    std::vector<Widget*> Find(std::string_view path);
    Widget* FindPressable(std::string_view path);
    std::string SceneName();

    /// Made at the first call, which throws `HostError` when there is no OpenGL.
    OffscreenView& View();
    Bitmap Capture();
    void Shot(const std::filesystem::path& file);

private:
    void ProvideServices(const DriverOptions& options);
    void KeepLog(std::function<void(const std::string&)> onError);
    void Listen();
    void Frame();
    std::int64_t FramesIn(double seconds) const;
    void Point(InputEvent::Type type, Vec2 point, int finger);

    double fps;
    Vec2 mouse{0};
    std::shared_ptr<SimulatedClock> clock;
    std::shared_ptr<SimulatedDevice> device;
    std::optional<TempFolder> ownFolder;
    /// Outlives the engine, whose textures and meshes hold things on the GPU.
    std::shared_ptr<GlWindow> context;
    Engine engine;
    std::unique_ptr<OffscreenView> view;
    Subscriptions subscriptions;
};
