/*
 * Appends the player's balance to a system text. For premium money it also follows the balance's
 * update event.
 */
#include "foundation/text/SystemTextLabelAddMoney.h"

#include "foundation/text/DoubleExtensions.h"
#include "platform/ui/Label.h"
#include "stream/wallets/BankManager.h"
#include "stream/wallets/PremiumBankManager.h"

void SystemTextLabelAddMoney::Start() {
    InitText();
    if (moneyType == ADDTYPE::PREMIUMMONEY) {
        Subscribe(PremiumBankManager::Instance()->moneyUpdateEvent, [this](int) { UpdateText(); });
    }
}

void SystemTextLabelAddMoney::UpdateText() {
    // Rewrites the whole label first, so that the amount appended below replaces the previous one
    // and doesn't pile up behind it.
    SystemTextLabel::UpdateText();
    if (moneyOnly) label->text.clear();
    if (moneyType == ADDTYPE::PREMIUMMONEY) {
        label->text += fmt::format("{0}", PremiumBankManager::Instance()->Money());
    } else if (moneyType == ADDTYPE::MONEY) {
        label->text += DoubleExtensions::ToGeneralString(BankManager::Instance()->Money());
    }
}
