/*
 * Plays a career from the title until it reaches first place or becomes hopeless. `EnterStream`
 * must run first, since it sets `gm`. `Play` then keeps pressing the tap area; when that fails,
 * `AnswerDialog` tries to clear what is in the way. At intervals it also shops, uses skills and
 * challenges the next rival, while `career` collects the results.
 */
#include "autoplay/Autoplayer.h"

#include <array>

#include "autoplay/Shopper.h"
#include "career/tutorial/TutorialManager.h"
#include "foundation/save/GameSetting.h"
#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/scenes/GameDirector.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "stream/GameManager.h"

namespace {

constexpr double secondsBetweenLooks = 10;
constexpr double glanceSeconds = 0.4;
constexpr double noticeZoomSeconds = 0.6;
constexpr double longestLoad = 10;
constexpr double longestBattle = 60;
constexpr int skillCount = 8;
/// The tutorials from here on stand outside the numbered steps.
constexpr int firstExtraTutorial = 1000;

/// What a dialog is answered with. None of them starts a video.
constexpr std::array answers{"getButton",  "adRandomSettingButton", "canselButton", "noButtonAlert", "noButton",
                             "closeButton"};

const Widget& WidgetOf(const Button& button) {
    return *button.Object().Get<Widget>();
}

}  // namespace

void Autoplayer::Play() {
    EnterStream();
    Shopper shopper(hand, career, *gm);
    for (double nextLook = 0; career.Place() > 1 && !career.IsHopeless(); career.seconds = hand.Now()) {
        // Closing a notice leaves `nextLook` as it was, so the next round can make the look that
        // the notice held up.
        if (!hand.Press(WidgetOf(*gm->tapArea))) {
            AnswerDialog();
        } else if (hand.Now() >= nextLook && !CloseNotice()) {
            shopper.Shop();
            UseSkills();
            Challenge();
            nextLook = hand.Now() + secondsBetweenLooks;
        }
    }
}

void Autoplayer::EnterStream() {
    while (driver.SceneName() != "GameScene") {
        if (hand.Now() > longestLoad) throw DriverError("the title doesn't lead to the stream");
        if (!hand.Press("loadGameButton")) AnswerDialog();
    }
    gm = GameDirector::Instance()->gm;
}

void Autoplayer::AnswerDialog() {
    hand.Pause(glanceSeconds);
    // `gm` is unset until the stream scene is reached, so the tutorial isn't asked for at the
    // title.
    if (gm && TurnTutorialPage()) return;
    // Tried in order, with at most one answer per call. If none can be pressed, the pause above
    // has still let time pass for the caller's loop.
    for (const char* answer : answers) {
        std::vector<Widget*> buttons = hand.Find(answer);
        // The tutorial's button has the same name, but belongs to `TurnTutorialPage`, which keeps
        // the record of tutorials.
        std::erase_if(
            buttons, [](const Widget* button) { return MatchesPath(button->Object(), "TutorialManager/closeButton"); });
        if (hand.Press(buttons)) return;
    }
}

bool Autoplayer::CloseNotice() {
    if (!hand.Press("noticeCG/closeButton")) return false;
    hand.Pause(noticeZoomSeconds);
    return true;
}

bool Autoplayer::TurnTutorialPage() {
    const TutorialManager& tutorial = *TutorialManager::Instance();
    if (!tutorial.currentData) return false;
    const int id = tutorial.currentData->tutorialID;
    // The time from the end of tutorial 1 to the first sight of tutorial 2, kept once it is set.
    if (id == 2 && !career.noticeWait) career.noticeWait = hand.Now() - firstTutorialEnd;
    if (tutorial.isPlay || !hand.Press("TutorialManager/closeButton")) return false;

    // Overwritten at each page of tutorial 1, so the last page closed decides.
    if (id == 1) firstTutorialEnd = hand.Now();
    // A tutorial with several pages comes by here once per page: pages of 3, 3 and 3 add a single
    // 3.
    const bool isNew = career.tutorials.empty() || career.tutorials.back() != id;
    if (isNew && id < firstExtraTutorial) career.tutorials.push_back(id);
    return true;
}

void Autoplayer::UseSkills() {
    // In order, so that the last skill recharges the others only after they were used.
    for (int id = 0; id < skillCount; ++id) {
        const std::vector<Widget*> labels = hand.Find(fmt::format("SkilButton{}/timeLabel", id));
        const bool isReady = !labels.empty() && labels.front()->Object().Get<Label>()->text == "READY";
        if (isReady && hand.Press(fmt::format("SkilButton{}/button", id))) ++career.skillsUsed;
    }
}

void Autoplayer::Challenge() {
    const bool hasRested = VQJSaveDataMaanger::Instance()->RankBattleIsPossibleTo() >= GameSetting::rankBattleInterval;
    // Any step whose button can't be pressed gives up quietly, and a later look tries again.
    if (!hasRested || !hand.Press("menu/ladder")) return;
    hand.Pause(glanceSeconds);
    if (!hand.Press("battleButton")) return;
    hand.Pause(glanceSeconds);
    if (hand.Press("ticketButton")) AnswerDialog();
    if (hand.Press("yesButton")) Fight();
}

void Autoplayer::Fight() {
    // Ends when the game leaves battle mode. While the tap area can't be pressed, dialogs are
    // answered instead.
    for (const double start = hand.Now(); gm->mode == GAME_MODE::BATTLE;) {
        if (hand.Now() - start > longestBattle) throw DriverError("a battle doesn't end");
        if (!hand.Press(WidgetOf(*gm->tapAreaBattle))) AnswerDialog();
    }
    // A smaller number is better: from place 46, a ranking of 45 records a time, and 46 counts as
    // a lost battle.
    if (VQJSaveDataMaanger::Instance()->GetRanking() < career.Place()) {
        career.placeTimes.push_back(hand.Now());
    } else {
        ++career.lostBattles;
    }
}
