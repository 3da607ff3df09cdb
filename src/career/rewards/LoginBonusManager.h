#pragma once

#include <string>

#include "foundation/scenes/SceneSingleton.h"
#include "foundation/time/DateTime.h"

class Button;
class Label;
class ModalBaseManager;

/// Diamonds once a calendar day, by the server's clock when it answers and by the device's when its answer can't be
/// read. A claim is stamped with the time that found it due, so a device clock that is off or in another zone doesn't
/// repeat the bonus. The very first claim starts the tutorial. "Bouns" is the public spelling.
class LoginBonusManager : public SceneSingleton<LoginBonusManager> {
public:
    static constexpr int getBounsBaseValue = 10;

    Ref<ModalBaseManager> modal;
    Ref<Label> infoLabel;
    Ref<Label> dayLabel;
    Ref<Button> getButton;
    /// Of the bonus on show.
    int getBounsValue = getBounsBaseValue;
    /// The time that found the bonus on show due.
    DateTime judgedAt;

    /// Opens the window if a bonus is due.
    void ShowLoginBouns(DateTime nowTime);
    /// When the server's time couldn't be had. Only the first bonus comes, by the device's clock: it is due on any
    /// clock, and its claim begins the tutorial. The others wait for the server, so that a clock set forward pays
    /// nothing. Answers whether the bonus was judged.
    bool ShowLoginBounsWithoutServer();
    /// Due from the midnight after the last claim, and at once while nothing has been claimed: a new player's stamp
    /// is the device's, which may run ahead of the server's.
    static bool CheckLoginBouns(DateTime nowTime);
    static std::string GetInfoText(int val);
    static std::string GetDayText(int val);

private:
    /// A claim stamped later than this time was judged by a clock that ran ahead of this one, or that has been set
    /// back since. It is taken back to this time, so that the next bonus is due from this time's next midnight, and
    /// not at every start, as it would be if such a stamp counted as due.
    static void TakeBackStampAhead(DateTime nowTime);
    void Start() override;
    void Claim();
};
