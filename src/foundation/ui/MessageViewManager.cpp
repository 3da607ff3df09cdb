/*
 * Words the game's short messages in Japanese or Chinese and puts them into one window. They all
 * pass through `Show`, which sets the label and then opens the window. A message still open in
 * `OnDestroy` is left in the `UnreadMessage` service, where the next scene's `Start` picks it up.
 */
#include "foundation/ui/MessageViewManager.h"

#include <utility>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "rooms/catalogue/RoomItemDataRow.h"
#include "stream/avatar/StreamerDataRow.h"

void MessageViewManager::Start() {
    Close();
    Subscribe(closeButton->clicked, [this] { Close(); });
    // Taking the text empties the service, so a message is carried over once. This comes after
    // `Close`, which would otherwise hide the carried message again.
    if (std::optional<std::string> carried = std::exchange(Service<UnreadMessage>().text, std::nullopt)) {
        Show(std::move(*carried));
    }
}

void MessageViewManager::OnDestroy() {
    if (isOpen) Service<UnreadMessage>().text = messageLabel->text;
}

void MessageViewManager::ShowGetPremiumMoneyText(int money) {
    Show(InLanguage(fmt::format("ダイヤを{0}個獲得しました", money), fmt::format("获取钻石{0}", money)));
}

void MessageViewManager::ShowGetMoneyText(const std::string& money) {
    Show(InLanguage(fmt::format("お金を{0}円獲得しました", money), fmt::format("获取钱{0}", money)));
}

void MessageViewManager::PremiumMoneyErrorText() {
    Show(InLanguage("ダイヤが足りません", "钻石是不够的"));
}

void MessageViewManager::AddRoomShopItem() {
    Show(InLanguage("部屋エディット用の家具が追加されました", "添加了用于编辑房间的家具"));
}

void MessageViewManager::PurchaseItem(const RoomItemDataRow& data) {
    const std::string& name = CurrentText(data.itemName);
    Show(InLanguage(name + "を購入しました", "我买了一个" + name));
}

void MessageViewManager::GetSkinText(const StreamerDataRow& sdata) {
    const std::string& name = CurrentText(sdata.streamerName);
    Show(InLanguage(fmt::format("{0}のスキンを購入しました！", name), fmt::format("获取[{0}]皮肤！", name)));
}

void MessageViewManager::Show(std::string message) {
    messageLabel->text = std::move(message);
    // `Open` does nothing on an open window, so a new message then replaces the text without a
    // second bounce or sound.
    Open();
}
