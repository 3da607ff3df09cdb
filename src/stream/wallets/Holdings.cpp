/*
 * Clamps each amount just before it is copied, since a change made after the frame's last check
 * may have left it out of bounds.
 */
#include "stream/wallets/Holdings.h"

#include "foundation/save/VQJSaveDataMaanger.h"
#include "stream/wallets/BankManager.h"
#include "stream/wallets/PremiumBankManager.h"
#include "stream/wallets/ViewManager.h"

void CopyHoldingsToSave() {
    // Where the scene has no such wallet, the amount already in the save tree stays.
    if (BankManager* bank = BankManager::Find()) {
        bank->MoneyLimitCheck();
        bank->Save();
    }
    if (PremiumBankManager* bank = PremiumBankManager::Find()) {
        bank->MoneyLimitCheck();
        bank->Save();
    }
    if (ViewManager* views = ViewManager::Find()) {
        views->LimitCheck();
        VQJSaveDataMaanger::Instance()->data.playerData.view = views->View();
    }
}
