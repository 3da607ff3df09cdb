/*
 * Shows one catalogue entry and acts on its two buttons, one for buying the piece and one for
 * handing it to the selector.
 */
#include "rooms/catalogue/RoomItemDataView.h"

#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/ui/MessageViewManager.h"
#include "platform/audio/AudioManager.h"
#include "rooms/Kardoset/KardosetSettingData.h"
#include "rooms/Kardoset/ObjectSelector.h"
#include "stream/wallets/PremiumBankManager.h"

void RoomItemDataView::SetData(std::shared_ptr<RoomItemData> entry) {
    data = std::move(entry);
    Show(data->itemName, data->price, data->itemData.itemImg, !data->isPurchased && data->itemData.isBuyItem);
}

void RoomItemDataView::Purchased() {
    if (!UpdateBankCheck()) return;
    PremiumBankManager::Instance()->GainMoney(data->price);
    // Set before SetData, which reads it to swap the buy button for the set button.
    data->isPurchased = true;
    SetData(data);
    Service<AudioManager>().Restart("PowerUpSE");
    VQJSaveDataMaanger::Instance()->RoomItemPurchased(data->itemID);
    MessageViewManager::Instance()->PurchaseItem(data->itemData);
}

void RoomItemDataView::OnClickButton() {
    if (clickEvent) clickEvent(*this);
}

void RoomItemDataView::Start() {
    // The base class starts the per-frame check that enables the buy button.
    RoomListCell::Start();
    Subscribe(buyButton->clicked, [this] { Purchased(); });
    // The entry is read at the click, so a reused cell passes on its present piece.
    Subscribe(setButton->clicked, [this] { KardosetSettingData::Instance()->selector->UseItem(data->itemID); });
}
