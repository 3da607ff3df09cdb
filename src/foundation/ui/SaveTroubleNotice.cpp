#include "foundation/ui/SaveTroubleNotice.h"

#include <algorithm>

#include "foundation/ui/MessageViewManager.h"
#include "platform/ui/Label.h"

void SaveTroubleNotice::Start() {
    EveryFrame([this] { Check(); });
}

void SaveTroubleNotice::Check() {
    std::set<SaveTrouble>& pending = Service<SaveTroubles>().pending;
    const auto isOnShow = [this](SaveTrouble trouble) {
        return messageView->messageLabel->text == texts.at(trouble).GetText();
    };
    if (messageView->isOpen) {
        // The window carries a message that was open when the scene before ended: it may be one of these.
        if (!shown) {
            const auto carried = std::ranges::find_if(pending, isOnShow);
            if (carried != pending.end()) shown = *carried;
        }
        return;
    }
    if (shown && isOnShow(*shown)) pending.erase(*shown);
    shown = pending.empty() ? std::nullopt : std::optional(*pending.begin());
    if (shown) messageView->ShowMessage(texts.at(*shown));
}
