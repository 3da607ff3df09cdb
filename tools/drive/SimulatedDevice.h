#pragma once

#include <vector>

#include "desktop/Environment.h"
#include "platform/services/Device.h"
#include "platform/services/Notifications.h"
#include "platform/services/Random.h"

/// A device without hardware. It notes the vibrations, the notices, the pages opened and the text input that tests ask
/// about, and does nothing else.
class SimulatedDevice : public Device {
public:
    Platform platform = Platform::Desktop;
    std::string clipboard;

    int vibrations = 0;
    int lastVibrationMilliseconds = 0;
    std::vector<Notifications::Notice> shownNotices;
    bool isTakingText = false;
    std::vector<std::string> openedUrls;

    /// The bytes come from a stream of their own, so that drawing them doesn't change a game.
    SimulatedDevice(const std::string& locale, std::uint64_t seed)
        : language(LanguageOf(locale)), separator(DecimalSeparatorOf(locale)), random(~seed) {}

    Platform GetPlatform() const override { return platform; }
    int SystemLanguage() const override { return language; }
    std::string DecimalSeparator() const override { return separator; }
    void RandomBytes(std::span<std::uint8_t> bytes) override {
        for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random.Bits());
    }

    void Vibrate(int milliseconds) override {
        ++vibrations;
        lastVibrationMilliseconds = milliseconds;
    }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    /// The script chose the size.
    void SetResolution(int, int, bool) override {}
    void LockCursor(bool) override {}

    void BeginTextInput(Rect) override { isTakingText = true; }
    void EndTextInput() override { isTakingText = false; }
    std::string ClipboardText() override { return clipboard; }

private:
    int language;
    std::string separator;
    Random random;
};
