/*
 * Judges the state of a running game and throws a Finding when it is broken. Amounts are read from
 * the live managers and from the save, and labels from the widgets on show. FindWayBack also acts:
 * it alternates between testing for the stream, tapping one control and waiting, until the stream
 * is back or the steps run out.
 */
#include "monkey/Checks.h"

#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/scenes/SceneName.h"
#include "fuzz/Finding.h"
#include "platform/reactive/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "stream/GameManager.h"
#include "stream/wallets/BankManager.h"
#include "stream/wallets/PremiumBankManager.h"
#include "stream/wallets/ViewManager.h"

namespace {

/// Together they outlast a battle and a video.
constexpr int mostStepsBack = 400;
// 400 steps of 0.4 seconds allow 160 seconds of waiting.
constexpr double secondsPerStep = 0.4;

void CheckAmount(const char* name, double amount) {
    // The negated comparison also catches NaN, for which every ordering is false; `amount < 0`
    // would let it through.
    if (!(amount >= 0) || std::isinf(amount)) throw Finding(fmt::format("{} is {}", name, amount));
}

bool IsBackInStream(Driver& driver) {
    // The scene alone is not enough: a battle or a stopped clock can occur within it, and a dialog
    // may cover the controls.
    return driver.SceneName() == SceneName::GameScene && GameManager::CurrentMode() == GAME_MODE::NOMAL &&
           Service<FrameLoop>().timeScale == 1 && driver.FindPressable("tapArea") &&
           driver.FindPressable("menu/settings");
}

bool LeadsBack(const Widget* widget) {
    const std::string& name = widget->Object().name;
    return name == "closeButton" || name == "back" || name == "loadGameButton" || name == "doneButton";
}

/// A dialog that can't simply be closed gets a name typed into it and any of its controls pressed.
void StepBack(Driver& driver, Dice& dice) {
    const std::vector<Widget*> controls = Service<Canvas>().PressableWidgets();
    // With nothing to press, the caller still waits, which lets a battle or a video run on.
    if (controls.empty()) return;
    // Searches from the end of the list, so that of several exits the last one listed is taken.
    const auto exit = std::find_if(controls.rbegin(), controls.rend(), LeadsBack);
    // One time in five any control is pressed although an exit exists, in case that exit leads
    // nowhere. Without an exit the choice is always random.
    const Widget* control = exit != controls.rend() && !dice.OneIn(5) ? *exit : dice.Pick(controls);
    driver.Tap(control->WindowRect().Centre());
    if (!driver.GetDevice().isTakingText) return;
    // Either adds to the text that is there or first deletes up to 30 characters of it.
    for (int presses = dice.OneOf({0, 30}); presses > 0; --presses) driver.Key("Backspace");
    driver.Type("Kiki");
}

}  // namespace

void CheckAmounts(bool isSaveAbsurd) {
    // A manager that isn't found is skipped, so the check can run in any scene.
    if (const BankManager* bank = BankManager::Find()) CheckAmount("the money", bank->Money());
    if (const PremiumBankManager* bank = PremiumBankManager::Find()) CheckAmount("the premium money", bank->Money());
    if (const ViewManager* views = ViewManager::Find()) CheckAmount("the view count", views->View());
    // A save that began absurd may still hold its absurd values, so they prove nothing about the
    // game.
    if (isSaveAbsurd) return;

    const VQJSaveData& save = VQJSaveDataMaanger::Instance()->data;
    CheckAmount("the stored money", save.playerData.money);
    CheckAmount("the stored premium money", save.playerData.premiumMoney);
    CheckAmount("the lifetime earnings", save.playerData.totalMoey);
    CheckAmount("the stored view count", save.playerData.view);
    CheckAmount("the stage", save.playerData.currentStage);
    CheckAmount("the fame", save.playerData.fame);
    CheckAmount("the ticket count", save.playerData.battleTicket);
    // Rank 1 gives 0 and passes, while rank 0 would give -1 and be reported.
    CheckAmount("the number of places above the player", save.playerData.currentRank - 1);
    CheckAmount("the play time", save.dateTimeData.totalPlayTime);
    // The gauge may be negative; taking the absolute value leaves only NaN and infinity to be
    // reported.
    CheckAmount("the size of the gauge", std::abs(save.playerData.gazeCurrentLife));
}

void CheckLabels() {
    for (const Widget* widget : Service<Canvas>().VisibleWidgets()) {
        const Label* label = widget->Object().Get<Label>();
        if (!label) continue;
        // The search is case-sensitive, and "-nan" keeps its minus because a bare "nan" would also
        // match words such as "finance".
        for (const char* word : {"NaN", "-nan", "Infinity", "∞"}) {
            if (label->text.find(word) == std::string::npos) continue;
            throw Finding(fmt::format("{} shows \"{}\"", widget->Object().Path(), label->text));
        }
    }
}

void FindWayBack(Driver& driver, Dice& dice) {
    for (int step = 0; step < mostStepsBack; ++step) {
        // Tested before each step, so a game that is already in the stream gets no tap.
        if (IsBackInStream(driver)) return;
        StepBack(driver, dice);
        driver.Wait(secondsPerStep);
    }
    const std::vector<Widget*> shown = Service<Canvas>().VisibleWidgets();
    throw Finding(fmt::format("there is no way back to the stream from {}: the time scale is {}, and {} is in front",
                              driver.SceneName(), Service<FrameLoop>().timeScale,
                              shown.empty() ? "nothing" : shown.back()->Object().Path()));
}
