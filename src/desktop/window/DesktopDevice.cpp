/*
 * Carries out device requests through SDL, with random bytes from OpenSSL. Sizes and rectangles
 * arrive in pixels and are divided by the window's pixels per point before SDL gets them. The
 * rumble motor is opened at the first request to vibrate and then kept, while a failure elsewhere
 * is either logged or thrown, depending on whether the caller could go on without the result.
 */
#include "desktop/window/DesktopDevice.h"

#include <SDL.h>
#include <openssl/rand.h>

#include <utility>

#include "desktop/Environment.h"
#include "desktop/HostError.h"
#include "desktop/window/GameWindow.h"

namespace {

constexpr float rumbleStrength = 0.6f;

// Returns the first device that can rumble, or null. On success the haptic subsystem stays
// initialised and the caller owes both the close and the quit, which CloseRumbler performs; on
// failure everything is already undone here.
SDL_Haptic* OpenRumbler() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* haptic = SDL_HapticOpen(index);
        if (!haptic) continue;
        if (SDL_HapticRumbleInit(haptic) == 0) return haptic;
        SDL_HapticClose(haptic);
    }
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
}

}  // namespace

DesktopDevice::DesktopDevice(GameWindow& window) : window(window), separator(DecimalSeparatorOf("")) {}

void DesktopDevice::CloseRumbler::operator()(SDL_Haptic* haptic) const {
    SDL_HapticClose(haptic);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

int DesktopDevice::SystemLanguage() const {
    return LanguageOf(EnvironmentValue("LANG"));
}

void DesktopDevice::RandomBytes(std::span<std::uint8_t> bytes) {
    // Throws rather than returning, so a caller never goes on with bytes that were not filled.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw HostError("the system gives no random numbers");
    }
}

void DesktopDevice::Vibrate(int milliseconds) {
    // The search happens once, even if it finds nothing, so a device connected later isn't
    // noticed.
    if (!std::exchange(isRumblerSought, true)) rumbler.reset(OpenRumbler());
    if (rumbler && milliseconds > 0) SDL_HapticRumblePlay(rumbler.get(), rumbleStrength, milliseconds);
}

void DesktopDevice::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Can't open {}: {}", url, SDL_GetError());
}

void DesktopDevice::SetResolution(int width, int height, bool fullScreen) {
    // Fractions are cut off: 2560 by 1440 at 2 pixels per point asks for 1280 by 720, while 1366
    // at 1.5 asks for 910.
    const glm::ivec2 points = Vec2(width, height) / window.PixelsPerPoint();
    SDL_SetWindowSize(window.Handle(), points.x, points.y);
    SDL_SetWindowFullscreen(window.Handle(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void DesktopDevice::LockCursor(bool locked) {
    SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
}

void DesktopDevice::BeginTextInput(Rect field) {
    const glm::ivec2 corner = field.min / window.PixelsPerPoint();
    const glm::ivec2 size = field.Size() / window.PixelsPerPoint();
    const SDL_Rect points{corner.x, corner.y, size.x, size.y};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&points);
}

void DesktopDevice::EndTextInput() {
    SDL_StopTextInput();
}

std::string DesktopDevice::ClipboardText() {
    // SDL hands over memory that must go back through SDL_free; the returned string is copied
    // before that happens.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}
