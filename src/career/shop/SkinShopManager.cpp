/*
 * Offers one look at a time, held in `currentTarget` from Open to Close. The buttons follow the
 * diamond balance: enough lets the player buy, too few brings up the video. A purchase charges,
 * records the look as owned and worn, changes the avatar, and then closes.
 */
#include "career/shop/SkinShopManager.h"

#include "career/ladder/UpdateRankManagerView.h"
#include "career/rewards/Payouts.h"
#include "career/shop/PremiumItemManager.h"
#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/ui/MessageViewManager.h"
#include "online/ads/ADManager.h"
#include "platform/reactive/Broker.h"
#include "platform/ui/Button.h"
#include "stream/avatar/CustomPlayerManager.h"
#include "stream/wallets/PremiumBankManager.h"

namespace {

int SkinPrice() {
    return PremiumItemManager::Instance()->data.skinPrice;
}

bool CanAffordSkin() {
    return PremiumBankManager::Instance()->IsMoneyEnough(SkinPrice());
}

}  // namespace

void SkinShopManager::Start() {
    Subscribe(buyButton->clicked, [this] {
        // BuySkin dereferences `currentTarget`, which is null while the shop is closed.
        if (isOpen) BuySkin();
    });
    Subscribe(videoButton->clicked, [this] {
        if (!isOpen || !ADManager::Instance()->ReadyRewardVideo()) return;
        ADManager::ShowRewardVideo([this](bool comp) { ADComplate(comp); });
    });
    Subscribe(canselButton->clicked, [this] { Close(); });
}

void SkinShopManager::Open(StreamerDataRowPtr targetData) {
    if (isOpen) return;
    currentTarget = std::move(targetData);
    Log::Debug("スキンショップ確認");
    _sq.Open(*this, *modalView, *itemWindow, isOpen);
    UpdateButtons();
}

void SkinShopManager::Close() {
    // The target is dropped only when the window really closes.
    if (_sq.Close(*modalView, isOpen)) currentTarget = nullptr;
}

void SkinShopManager::UpdateButtons() {
    buyButton->interactable = CanAffordSkin();
    videoButtonRoot->SetActive(!CanAffordSkin() && ADManager::Instance()->ReadyRewardVideo());
}

void SkinShopManager::BuySkin() {
    if (!CanAffordSkin()) return;
    PremiumBankManager::Instance()->GainMoney(SkinPrice());
    MessageViewManager::Instance()->GetSkinText(*currentTarget);
    VQJSaveDataMaanger& saves = *VQJSaveDataMaanger::Instance();
    saves.UpdateGetSkin(currentTarget->streamerID);
    saves.data.playerData.skinID = currentTarget->streamerID;
    CustomPlayerManager::Instance()->CreatePlayer(currentTarget);
    // Clears `currentTarget`, so it has to come after the last use of it.
    Close();
    Broker::Publish(UpdateRankManagerView{});
}

void SkinShopManager::ADComplate(bool comp) {
    if (!comp) return;
    PayDiamonds(PremiumItemManager::videoDiamonds);
    // At a price of 100, a player with 60 diamonds has 110 after the video's 50: the buy button
    // comes alive and the video button goes.
    UpdateButtons();
}
