#include "rooms/RoomListCell.h"

#include "foundation/text/DoubleExtensions.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "stream/wallets/PremiumBankManager.h"

bool RoomListCell::UpdateBankCheck() const {
    return PremiumBankManager::Instance()->IsMoneyEnough(price);
}

void RoomListCell::Show(const std::string& name, int shownPrice, const TexturePtr& icon, bool mustBuy) {
    price = shownPrice;
    nameLabel->text = name;
    buttonLabel->text = ToReadableString(price);
    if (icon) iconImage->sprite = icon;
    buyButton->Object().SetActive(mustBuy);
    setButton->Object().SetActive(!mustBuy);
}

void RoomListCell::Start() {
    // Late, so that a cell which was refilled in this frame never keeps the answer for its previous entry.
    EveryFrame(Phase::LateUpdate, [this] {
        if (IsActiveCell()) buyButton->interactable = UpdateBankCheck();
    });
}
