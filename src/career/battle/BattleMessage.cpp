#include "career/battle/BattleMessage.h"

#include "platform/text/Utf8.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

void BattleMessage::ShowText(std::string_view text) {
    if (isPlay) return;
    const std::u32string characters = utf8::Decode(TextCheck(text));
    label->text.clear();
    cg->alpha = 1;
    cg->blocksInput = false;
    isPlay = true;
    if (characters.empty()) return TextEnd();

    dis = Every(textSpeedMilliseconds / 1000.0, [this, characters, typed = std::size_t{0}]() mutable {
        label->text = utf8::Encode(std::u32string_view(characters).substr(0, ++typed));
        if (typed == characters.size()) TextEnd();
    });
}

void BattleMessage::TextEnd() {
    dis.Cancel();
    dis = After(textEndWiteSec, [this] { Hide(); });
}

void BattleMessage::Hide() {
    cg->alpha = 0;
    label->text.clear();
    dis.Cancel();
    isPlay = false;
}

void BattleMessage::SetIcon(TexturePtr streamerIcon) {
    icon->sprite = std::move(streamerIcon);
}

std::string BattleMessage::TextCheck(std::string_view text) {
    return utf8::WithoutSurrogates(text);
}
