#include "stream/items/UpdateCheckAlertGUI.h"

#include "stream/items/ItemDataManager.h"
#include "stream/wallets/BankManager.h"

void UpdateCheckAlertGUI::Start() {
    cg->alpha = 0;
    Subscribe(BankManager::Instance()->moneyUpdateEvent,
              [this](double) { cg->alpha = manager->UpdateBankCheck(itemType) ? 1 : 0; });
}
