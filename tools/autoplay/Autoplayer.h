#pragma once

#include "autoplay/Career.h"
#include "autoplay/Hand.h"
#include "platform/scene/SceneObject.h"

class GameManager;

/// Plays a new game to the top of the ladder as a keen but unscientific person would: taps, answers every dialog, looks
/// at the shop and the skills now and then, and challenges the next rival whenever the game allows. It watches no video
/// and spends no diamond. It reads the game's state, but acts through real input alone.
class Autoplayer {
public:
    Autoplayer(Driver& driver, Career& career) : driver(driver), hand(driver), career(career) {}

    /// Until place 1, or until the career is hopeless.
    void Play();

private:
    void EnterStream();
    void AnswerDialog();
    /// An unlock notice leaves the stream open to taps, so it has to be looked for.
    bool CloseNotice();
    bool TurnTutorialPage();
    void UseSkills();
    void Challenge();
    void Fight();

    Driver& driver;
    Hand hand;
    Career& career;
    Ref<GameManager> gm;
    double firstTutorialEnd = 0;
};
