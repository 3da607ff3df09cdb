#include "autoplay/Shopper.h"

#include <algorithm>

#include "stream/GameManager.h"
#include "stream/items/ItemDataManager.h"
#include "stream/wallets/BankManager.h"

namespace {

/// A level is bought when its value is at least this share of the best one's.
constexpr double goodEnough = 0.5;
/// Nobody scrolls back for a level that adds less than this share.
constexpr double noticeableGain = 0.005;
/// The first income row pays for each tap rather than for each second.
constexpr double tapRowWeight = 2;
constexpr double popInSeconds = 0.4;
constexpr int rowsAboveCentre = 2;
constexpr int mostNotches = 30;

}  // namespace

void Shopper::Shop() {
    Visit("menu/items", *gm.itemManager);
    Visit("menu/multipliers", *gm.itemTapManager);
}

void Shopper::Visit(std::string_view opener, const ItemDataManager& list) {
    const bool hasNewRow = list.lastShowItemID >= std::ssize(list.data);
    if (!(hasNewRow || Pick(list)) || !hand.Press(opener)) return;
    hand.Pause(popInSeconds);
    for (auto row = Pick(list); row && Buy(list, *row); row = Pick(list)) career.purchaseTimes.push_back(hand.Now());
    hand.Press("ModalItemManager/closeButton");
}

bool Shopper::Buy(const ItemDataManager& list, int row) {
    const std::string button = fmt::format("ModalItemManager/Cell {}/updateButton", row);
    const float wanted = static_cast<float>(row - rowsAboveCentre) * (list.cellSizeBase + list.scroller->spacing);
    for (int notch = 0; notch < mostNotches; ++notch) {
        if (hand.Press(button)) return true;
        if (!hand.Scroll("ModalItemManager/scroller", wanted < list.scroller->ScrollPosition())) break;
    }
    return false;
}

std::optional<int> Shopper::Pick(const ItemDataManager& list) const {
    const double best =
        std::max(std::ranges::max(Values(*gm.itemManager)), std::ranges::max(Values(*gm.itemTapManager)));
    const std::vector<double> values = Values(list);
    for (int row = static_cast<int>(values.size()) - 1; row >= 0; --row) {
        const bool isAffordable = BankManager::Instance()->IsMoneyEnough(list.data[row]->itemUpdatePrice);
        if (isAffordable && values[row] > 0 && values[row] >= best * goodEnough) return row;
    }
    return std::nullopt;
}

std::vector<double> Shopper::Values(const ItemDataManager& list) const {
    const bool isIncome = list.showType == ItemDataType::NOMAL;
    const double total = isIncome ? list.GetBattleDmgValue() : list.GetTapMultiplyValue();
    std::vector<double> values;
    for (const ItemDataPtr& item : list.data) {
        const double now = item->itemLevel > 0 ? item->GetUpdateValue(item->itemLevel) : 0;
        const double weight = isIncome && values.empty() ? tapRowWeight : 1;
        const double gain = weight * (item->GetUpdateValue(item->itemLevel + 1) - now) / total;
        const bool isOnOffer = item->itemData.itemBasePrice <= BankManager::Instance()->TotalMoney();
        values.push_back(isOnOffer && gain >= noticeableGain ? gain / item->itemUpdatePrice : 0);
    }
    return values;
}
