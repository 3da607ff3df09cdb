/*
 * Lets the player edit one of two saved texts, chosen by `mode`. `Open` loads the saved text into
 * the field, and after the pop-in a watch stops the game's time while the field can be pressed.
 * `Confirm` stores the new text, counts the change, publishes the dialog and closes it.
 */
#include "foundation/ui/NameInputManager.h"

#include "foundation/save/VQJSaveDataMaanger.h"
#include "platform/audio/AudioManager.h"
#include "platform/math/Saturate.h"
#include "platform/reactive/Broker.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextField.h"

namespace {

// Returns a reference into the save, so that `Open` can read and `Confirm` can write through the
// same choice.
std::optional<std::string>& StoredText(NameInputManager::MODE mode) {
    PlayerSaveData& player = VQJSaveDataMaanger::Instance()->data.playerData;
    return mode == NameInputManager::MODE::MESSGE ? player.message : player.channelName;
}

}  // namespace

void NameInputManager::Start() {
    Watch([this] { return input->text.empty(); }, [this](bool isEmpty) { enterButton->interactable = !isEmpty; });
    Subscribe(enterButton->clicked, [this] {
        // Checked again at the click, so that confirming doesn't depend on the button's state
        // alone.
        if (!input->text.empty()) Confirm();
    });
}

void NameInputManager::Open() {
    if (isOpen) return;
    input->text = StoredText(mode).value_or("");
    // The pause is set up when the bounce has ended, so time isn't stopped during the animation.
    _sq.Open(*this, *modalView, *window, isOpen, [this] { PauseWhileInFront(); });
}

/// A lesson or a video that comes up over the dialog needs time to run, or the player could close neither.
void NameInputManager::PauseWhileInFront() {
    pause = Watch([this] { return Service<Canvas>().IsPressable(*input->Object().Get<Widget>()); },
                  [](bool isInFront) { Loop().timeScale = isInFront ? 0 : 1; });
}

void NameInputManager::Close() {
    // The watch has to end first, or it could set the time scale back to 0. Time is restarted only
    // if the window was really open, so a spare call leaves a time scale set elsewhere alone.
    pause.Cancel();
    if (_sq.Close(*modalView, isOpen)) Loop().timeScale = 1;
}

std::string NameInputManager::TextCheck(std::string_view text) {
    return utf8::WithoutSurrogates(text);
}

void NameInputManager::Confirm() {
    Service<AudioManager>().Play("ClickSE");
    StoredText(mode) = TextCheck(input->text);
    TrophySaveData& counts = VQJSaveDataMaanger::Instance()->data.trophyData;
    CountUp(mode == MODE::MESSGE ? counts.messageChangeCount : counts.nameChangeCount);
    // Published after the text is stored, so that a listener finds the new one in the save.
    Broker::Publish(*this);
    Close();
}
