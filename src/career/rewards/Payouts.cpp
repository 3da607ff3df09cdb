/*
 * Credits the wallet first and then shows the message; money is shortened to readable text for
 * display only, so the wallet gets the exact amount.
 */
#include "career/rewards/Payouts.h"

#include "foundation/text/DoubleExtensions.h"
#include "foundation/ui/MessageViewManager.h"
#include "stream/wallets/BankManager.h"
#include "stream/wallets/PremiumBankManager.h"

void PayMoney(double amount) {
    BankManager::Instance()->AddMoney(amount);
    MessageViewManager::Instance()->ShowGetMoneyText(ToReadableString(amount));
}

void PayDiamonds(int amount) {
    PremiumBankManager::Instance()->AddMoney(amount);
    MessageViewManager::Instance()->ShowGetPremiumMoneyText(amount);
}
