/*
 * Fills one list cell from an entry and turns its buttons into calls on the battle, shop and
 * avatar managers. SetData stores the entry in `data` and chooses what shows. The click handlers
 * are subscribed once, in Start, and read `data` at the click, so they act on whichever entry the
 * cell holds by then.
 */
#include "career/ladder/StreamerDataView.h"

#include "career/battle/BattleManager.h"
#include "career/ladder/ModalRankManager.h"
#include "career/ladder/UpdateRankManagerView.h"
#include "career/shop/SkinShopManager.h"
#include "foundation/save/VQJSaveDataMaanger.h"
#include "platform/audio/AudioManager.h"
#include "platform/reactive/Broker.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "stream/avatar/CustomPlayerManager.h"

namespace {

void Offer(Button& button, bool isShown, bool isInteractable) {
    button.Object().SetActive(isShown);
    button.interactable = isInteractable;
}

void CloseLadder() {
    BattleManager::Instance()->rankManager->Close();
}

}  // namespace

void StreamerDataView::Start() {
    for (const Ref<Button>& button : {infoButton, battleButton, skinButton, skinChangeButton}) {
        Subscribe(button->clicked, [] { Service<AudioManager>().Play("ClickSE"); });
    }
    Subscribe(infoButton->clicked, [this] {
        Log::Debug("アイコンをクリック");
        BattleManager::Instance()->ShowCollaborationConfirm(*data);
    });
    Subscribe(battleButton->clicked, [this] { BattleManager::Instance()->ShowConfirm(data); });
    Subscribe(skinButton->clicked, [this] { OfferLook(); });
    Subscribe(skinChangeButton->clicked, [this] { WearLook(); });
}

void StreamerDataView::SetData(std::shared_ptr<StreamerData> entry) {
    using enum StreamerData::STREAMER_STATE;
    data = std::move(entry);
    nameLabel->text = data->streamerName;
    const std::string rank = std::to_string(data->streamerRank);
    rankLabel->text = InLanguage("ランキング " + rank + "位", "军衔" + rank);
    bgImage->color = data->isPlayerData ? playerBGColor : nomalBGColor;
    icon->sprite = data->data->streamerIcon;
    icon->Object().SetActive(icon->sprite != nullptr);

    headerRoot->SetActive(data->state == HEADER);
    buttonRoot->SetActive(data->state != HEADER);
    // A header's name, rank and icon have been filled by now as well, so its entry needs a
    // non-null `data` row too.
    if (data->state == HEADER) {
        headerLabel->text = data->headerText;
        return;
    }
    // The two flags can't both hold: in state SKIN an owned look, or the player's own row, gets
    // the wear button, and any other rival the buy button. Other states show the battle button,
    // which can be pressed only in BATTLE.
    const bool canWear = data->state == SKIN && (data->isPlayerData || OwnsLook());
    const bool canBuy = data->state == SKIN && !canWear;
    Offer(*battleButton, data->state != SKIN, data->state == BATTLE);
    Offer(*skinButton, canBuy, canBuy);
    Offer(*skinChangeButton, canWear, canWear);
}

bool StreamerDataView::OwnsLook() const {
    return VQJSaveDataMaanger::Instance()->HasGetSkin(data->data->streamerID);
}

void StreamerDataView::OfferLook() {
    if (OwnsLook()) return;
    SkinShopManager::Instance()->Open(data->data);
    // Goes out before the ladder closes, because only an open ladder answers it.
    Broker::Publish(UpdateRankManagerView{});
    CloseLadder();
}

void StreamerDataView::WearLook() {
    // A reference into the save data, so the assignments below change the saved choice itself.
    int& skinID = VQJSaveDataMaanger::Instance()->data.playerData.skinID;
    CustomPlayerManager& avatar = *CustomPlayerManager::Instance();
    if (data->isPlayerData) {
        skinID = PlayerSaveData::defaultSkin;
        avatar.CreatePlayer(avatar.defaultPlayerData);
    } else if (OwnsLook()) {
        skinID = data->data->streamerID;
        avatar.CreatePlayer(data->data);
        Broker::Publish(UpdateRankManagerView{});
    }
    CloseLadder();
}
