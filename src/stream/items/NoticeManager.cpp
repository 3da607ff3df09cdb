#include "stream/items/NoticeManager.h"

#include "foundation/scenes/GameDirector.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "stream/GameManager.h"
#include "stream/effects/EventManager.h"
#include "stream/items/ModalItemManager.h"
#include "stream/wallets/BankManager.h"

void NoticeManager::Wake() {
    noticeCG->SetOpen(false);
}

void NoticeManager::Start() {
    Subscribe(closeButton->clicked, [this] { Close(); });
    Subscribe(BankManager::Instance()->moneyUpdateEvent, [this](double) { CheckUnlocks(); });
}

void NoticeManager::CheckUnlocks() {
    const ItemDataRow* item = manager->CheckUnlockItem();
    const ItemDataRow* multiplier = managerTap->CheckUnlockItem();
    if (item || multiplier) Show(item ? *item : *multiplier);
}

void NoticeManager::Show(const ItemDataRow& row) {
    itemModal->Close();
    nameLabel->text = CurrentText(row.itemName);
    if (row.itemImg) icon->sprite = row.itemImg;
    infoText->text =
        fmt::format(fmt::runtime(InLanguage("[{0}]\nがアンロックされました", "[{0}]\n解锁")), nameLabel->text);
    zoom.Show(*this, *noticeCG, *windowRoot);
}

void NoticeManager::Close() {
    zoom.Close(*this, *noticeCG, *windowRoot, [] {
        GameDirector::Instance()->gm->SendTutorialEvent(2);
        EventManager::Instance()->HideTutorialTapHelp();
    });
}
