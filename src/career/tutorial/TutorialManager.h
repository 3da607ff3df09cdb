#pragma once

#include <deque>

#include "career/tutorial/TutorialDataRow.h"
#include "foundation/scenes/SceneSingleton.h"

class Button;
class Label;
class ModalBaseManager;

/// Shows the tutorials, page by page, while the avatar acts them out. A numbered step is shown only when its event
/// arrives at its own progress, so each is seen once and in order. One asked for during another, or while a message is
/// shown, waits its turn.
class TutorialManager : public SceneSingleton<TutorialManager> {
public:
    Ref<ModalBaseManager> modal;
    Ref<Label> infoLabel;
    /// Turns the page, and closes after the last.
    Ref<Button> closeButton;
    int textSpeedMilliseconds = 100;
    /// How long a typed page holds the player.
    int textEndWiteSec = 5;
    std::vector<TutorialDataRowPtr> data;

    TutorialDataRowPtr currentData;
    /// From the start of a page's typing to the end of its wait.
    bool isPlay = false;

    void CheckTutorialEvent(int tutorialID);
    /// With `isInit` from the first page, else at the row's cursor.
    void ShowTutorial(int tutorialID, bool isInit);
    void ShowTutorial(TutorialDataRowPtr tdata, bool isInit);

    /// How much of the page's hold has passed, from 0 to 1.
    float HoldProgress() const;

private:
    void Start() override;
    void PlayText();
    void ShowText(std::string_view text);
    void TextEnd();
    void TurnPage();
    void CloseEvent();
    static bool IsMessageShown();
    void ShowWaiting();

    std::deque<TutorialDataRowPtr> waiting;
    Subscription dis;
    double holdStart = 0;
    double holdSeconds = 0;
};
