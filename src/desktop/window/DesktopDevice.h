#pragma once

#include <memory>

#include "platform/services/Device.h"

class GameWindow;
struct _SDL_Haptic;

/// The computer standing in for the phone: LANG is its language, and a game pad that can rumble is its vibration.
class DesktopDevice : public Device {
public:
    explicit DesktopDevice(GameWindow& window);

    Platform GetPlatform() const override { return Platform::Desktop; }
    int SystemLanguage() const override;
    std::string DecimalSeparator() const override { return separator; }
    void RandomBytes(std::span<std::uint8_t> bytes) override;

    void Vibrate(int milliseconds) override;
    void OpenUrl(const std::string& url) override;
    void SetResolution(int width, int height, bool fullScreen) override;
    void LockCursor(bool locked) override;

    void BeginTextInput(Rect field) override;
    void EndTextInput() override;
    std::string ClipboardText() override;

private:
    struct CloseRumbler {
        void operator()(_SDL_Haptic* haptic) const;
    };

    GameWindow& window;
    std::string separator;
    /// Looked for at the first vibration; null when there is none.
    std::unique_ptr<_SDL_Haptic, CloseRumbler> rumbler;
    bool isRumblerSought = false;
};
