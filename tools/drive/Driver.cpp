/*
 * Runs a whole game in simulated time, with made-up input and no visible window. Input is only
 * posted to the engine; it takes effect when `Frame` next moves the clock and the engine on by the
 * same step. More than one driver can exist, so methods make their own engine current before they
 * ask for a service. Widgets are found by path among the visible ones, and pressed at their centre
 * like any other point.
 */
#include "drive/Driver.h"

#include <SDL_keyboard.h>

#include <algorithm>
#include <cmath>

#include "desktop/CommonServices.h"
#include "desktop/DesktopCapture.h"
#include "drive/OffscreenView.h"
#include "platform/audio/AudioManager.h"
#include "platform/audio/Speech.h"
#include "platform/scene/Scene.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Canvas.h"

namespace {

constexpr std::int64_t mostFramesAtOnce = 100'000'000;
/// A reply that comes within this arrives in the frame after its request, so that runs repeat.
constexpr std::chrono::seconds patience(2);

/// Takes the last name off the path.
std::string_view PopName(std::string_view& path) {
    // Without a slash, `npos + 1` wraps round to 0, so the whole path is the name.
    const std::size_t slash = path.rfind('/');
    const std::string_view name = path.substr(slash + 1);
    path = path.substr(0, slash == std::string_view::npos ? 0 : slash);
    return name;
}

}  // namespace

// Names are matched from the last to the first, and objects in between may be left out:
// `shop/close` matches a `close` in a `row` in a `shop`.
bool MatchesPath(const SceneObject& object, std::string_view path) {
    if (PopName(path) != object.name) return false;
    const SceneObject* above = &object;
    while (above && !path.empty()) {
        const std::string_view name = PopName(path);
        // Moves up at least once for each name, so one object can't stand for two names in a row.
        do {
            above = above->Parent();
        } while (above && above->name != name);
    }
    // Null when the ancestors ran out before the path did.
    return above != nullptr;
}

Driver::Driver(DriverOptions options)
    : fps(options.fps),
      clock(std::make_shared<SimulatedClock>(options.startUtcTicks)),
      device(std::make_shared<SimulatedDevice>(options.locale, options.seed)) {
    // The log is caught first, to keep what the later steps report. Listening begins before the
    // launch, so that the first sounds are not missed.
    KeepLog(options.onError);
    ProvideServices(options);
    Listen();
    options.launch();
}

// The members are destroyed after this body, and may still need this driver's engine to be the
// current one.
Driver::~Driver() {
    MakeCurrent();
}

void Driver::ProvideServices(const DriverOptions& options) {
    engine.Provide<Screen>(std::make_shared<Screen>(options.screen));
    engine.Provide<Clock>(clock);
    engine.Provide<Device>(device);
    engine.Provide<Random>(std::make_shared<Random>(options.seed));
    engine.Provide<::Capture>(std::make_shared<DesktopCapture>([this] { View(); }));
    // A temporary folder is made only when none is given. A given one is not the driver's own, so
    // another driver can go on with what this one stored.
    const std::filesystem::path folder = options.dataFolder.empty() ? ownFolder.emplace().Path() : options.dataFolder;
    ProvideCommonServices(engine, {folder, options.serverUrl, patience});
}

void Driver::KeepLog(std::function<void(const std::string&)> onError) {
    Service<Log>().sink = [this, onError](Log::Level level, const std::string& text) {
        log.Add(text);
        // With `onError` set, errors go there instead of being printed. Either way they are in the
        // log.
        if (level == Log::Level::Error && onError) {
            onError(text);
        } else {
            PrintLogLine(level, text);
        }
    };
}

void Driver::Listen() {
    subscriptions.Add(Service<AudioManager>().started.Subscribe([this](const std::string& name) { sounds.Add(name); }));
    subscriptions.Add(Service<Speech>().started.Subscribe([this](const Utterance& said) { spoken.Add(said.text); }));
}

void Driver::Frames(std::int64_t count) {
    if (count < 0 || count > mostFramesAtOnce) throw DriverError("the number of frames is out of range");
    MakeCurrent();
    while (count-- > 0) Frame();
}

void Driver::Wait(double seconds) {
    Frames(FramesIn(seconds));
}

void Driver::Frame() {
    clock->Advance(1 / fps);
    engine.Frame(1 / fps);
    // At most one notice is taken in a frame; others that are due wait for the next.
    if (auto notice = Service<Notifications>().TakeDue()) device->shownNotices.push_back(std::move(*notice));
}

std::int64_t Driver::FramesIn(double seconds) const {
    // Put as a negation so that NaN is refused too. At 60 frames a second, 0.02 seconds is 1.2
    // frames, which rounds to 1.
    if (!(seconds >= 0 && seconds * fps <= mostFramesAtOnce)) throw DriverError("the time is out of range");
    return std::llround(seconds * fps);
}

void Driver::Move(Vec2 point, int finger) {
    // Has to come before `Point`, which overwrites the old position. The y axis is turned round:
    // from (100, 200) to (110, 190) the motion is (10, 10).
    if (finger == 0) Post({.type = InputEvent::Type::MouseMotion, .amount = (point - mouse) * Vec2(1, -1)});
    Point(InputEvent::Type::PointerMove, point, finger);
}

void Driver::Point(InputEvent::Type type, Vec2 point, int finger) {
    MakeCurrent();
    if (finger == 0) mouse = point;
    Post({.type = type, .finger = finger, .point = Service<Screen>().Flipped(point)});
}

void Driver::Focus(bool focused) {
    Post({focused ? InputEvent::Type::FocusGained : InputEvent::Type::FocusLost});
}

void Driver::Post(InputEvent event) {
    MakeCurrent();
    Service<Input>().Post(std::move(event));
}

// The press and the release get a frame each, so a tap takes two frames. Callers that tap to a
// beat have to count them.
void Driver::Tap(Vec2 point) {
    Down(point);
    Frame();
    Up(point);
    Frame();
}

void Driver::Press(std::string_view path) {
    const Widget* widget = FindPressable(path);
    if (!widget) {
        // Tells a wrong path from a widget that is there but can't be pressed now.
        throw DriverError(Find(path).empty() ? fmt::format("nothing visible matches \"{}\"", path)
                                             : fmt::format("\"{}\" is visible but not pressable", path));
    }
    Tap(widget->WindowRect().Centre());
}

void Driver::Type(std::string_view text) {
    Post({.type = InputEvent::Type::Text, .text = utf8::Repaired(text)});
    Frame();
}

void Driver::Key(std::string_view name, double seconds) {
    const std::optional<std::string> key = KeyNamed(name);
    if (!key) throw DriverError(fmt::format("there is no key \"{}\"", name));
    // Even a press of 0 seconds lasts one frame. The name and the time are both checked before the
    // key goes down, so an error leaves no key held.
    const std::int64_t frames = std::max<std::int64_t>(FramesIn(seconds), 1);
    Post({.type = InputEvent::Type::KeyDown, .text = *key});
    Frames(frames);
    Post({.type = InputEvent::Type::KeyUp, .text = *key});
    Frame();
}

std::optional<std::string> Driver::KeyNamed(std::string_view name) {
    if (name == rightMouseKey) return std::string(name);
    const SDL_Keycode key = SDL_GetKeyFromName(std::string(name).c_str());
    if (key == SDLK_UNKNOWN) return std::nullopt;
    // Gives SDL's own spelling, so `escape` and `Escape` are posted as the same key.
    return SDL_GetKeyName(key);
}

std::vector<Widget*> Driver::Find(std::string_view path) {
    MakeCurrent();
    std::vector<Widget*> widgets = Service<Canvas>().VisibleWidgets();
    std::erase_if(widgets, [path](const Widget* widget) { return !MatchesPath(widget->Object(), path); });
    return widgets;
}

Widget* Driver::FindPressable(std::string_view path) {
    for (Widget* widget : Find(path)) {
        if (Service<Canvas>().IsPressable(*widget)) return widget;
    }
    return nullptr;
}

std::string Driver::SceneName() {
    MakeCurrent();
    return Service<Scene>().Name();
}

OffscreenView& Driver::View() {
    MakeCurrent();
    // Made at the first capture, so a run that never draws needs no graphics context. The context
    // comes first because the view draws with it.
    if (!view) {
        context = GlWindow::Offscreen();
        view = std::make_unique<OffscreenView>();
    }
    return *view;
}

Bitmap Driver::Capture() {
    return View().Draw().Read();
}

// Makes only this copy opaque; `Capture` itself returns the alpha as it was drawn.
void Driver::Shot(const std::filesystem::path& file) {
    Bitmap bitmap = Capture();
    // A screen shows no alpha.
    for (std::size_t i = 3; i < bitmap.pixels.size(); i += 4) bitmap.pixels[i] = 255;
    if (!WritePng(bitmap, file)) throw DriverError("can't write " + file.string());
}
