#include "foundation/ui/SaveTroubleNotice.h"

#include "foundation/ui/MessageViewManager.h"
#include "platform/ui/Label.h"

void SaveTroubleNotice::Start() {
    EveryFrame([this] { Check(); });
}

void SaveTroubleNotice::Check() {
    if (messageView->isOpen) return;
    std::set<SaveTrouble>& pending = Service<SaveTroubles>().pending;
    if (shown && messageView->messageLabel->text == texts.at(*shown).GetText()) pending.erase(*shown);
    shown = pending.empty() ? std::nullopt : std::optional(*pending.begin());
    if (shown) messageView->ShowMessage(texts.at(*shown));
}
