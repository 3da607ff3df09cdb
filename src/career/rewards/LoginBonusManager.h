#pragma once

#include <string>

#include "foundation/scenes/SceneSingleton.h"
#include "foundation/time/DateTime.h"

class Button;
class Label;
class ModalBaseManager;

/// Diamonds once a calendar day. The day is judged by the server's time, while a claim is stamped with the device's.
/// The very first claim starts the tutorial. "Bouns" is the public spelling.
class LoginBonusManager : public SceneSingleton<LoginBonusManager> {
public:
    static constexpr int getBounsBaseValue = 10;

    Ref<ModalBaseManager> modal;
    Ref<Label> infoLabel;
    Ref<Label> dayLabel;
    Ref<Button> getButton;
    /// Of the bonus on show.
    int getBounsValue = getBounsBaseValue;

    /// Opens the window if a bonus is due.
    void ShowLoginBouns(DateTime nowTime);
    static bool CheckLoginBouns(DateTime nowTime);
    static std::string GetInfoText(int val);
    static std::string GetDayText(int val);

private:
    void Start() override;
    void Claim();
};
