/*
 * Types a text into the bubble, waits, then hides it. `isPlay` stays set from the first letter
 * until `Hide`.
 */
#include "career/battle/BattleMessage.h"

#include "foundation/ui/Typewriter.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

void BattleMessage::ShowText(std::string_view text) {
    if (isPlay) return;
    cg->alpha = 1;
    cg->blocksInput = false;
    isPlay = true;
    dis = TypeOut(*this, *label, TextCheck(text), textSpeedMilliseconds, [this] { TextEnd(); });
}

void BattleMessage::TextEnd() {
    dis.Cancel();
    dis = After(textEndWiteSec, [this] { Hide(); });
}

void BattleMessage::Hide() {
    cg->alpha = 0;
    label->text.clear();
    // Stops the typewriter or the wait, whichever `dis` holds, so that an old timer can't hide a
    // later text.
    dis.Cancel();
    isPlay = false;
}

void BattleMessage::SetIcon(TexturePtr streamerIcon) {
    icon->sprite = std::move(streamerIcon);
}

std::string BattleMessage::TextCheck(std::string_view text) {
    return utf8::WithoutSurrogates(text);
}
