#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/math/Math.h"

enum class Platform { Desktop, Android, IPhone };

/// Language codes as the device reports them and the save stores them.
namespace language {
inline constexpr int english = 10;
inline constexpr int japanese = 22;
}  // namespace language

/// The small things that the game asks of the machine it runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual Platform GetPlatform() const = 0;
    virtual int SystemLanguage() const = 0;
    /// The decimal separator of the device's number culture.
    virtual std::string DecimalSeparator() const = 0;
    /// Bytes that nobody can guess, for identities and ciphers. The driver's follow its seed.
    virtual void RandomBytes(std::span<std::uint8_t> bytes) = 0;

    virtual void Vibrate(int milliseconds) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void SetResolution(int width, int height, bool fullScreen) = 0;
    virtual void LockCursor(bool locked) = 0;

    /// Brings up the keyboard or the IME beside `field`, in window pixels from the top left.
    virtual void BeginTextInput(Rect field) = 0;
    virtual void EndTextInput() = 0;
    virtual std::string ClipboardText() = 0;
};
