#include "stream/items/ItemDataManager.h"

#include <algorithm>

#include "foundation/save/VQJSaveDataMaanger.h"
#include "stream/items/ItemDataView.h"
#include "stream/wallets/BankManager.h"

void ItemDataManager::Init() {
    if (scroller) scroller->SetSource(*this);
    CreateData();
}

void ItemDataManager::CreateData() {
    data.clear();
    for (const ItemDataRow& row : itemMasterData->data) {
        if (!data.empty() && !IsUnlocked(row)) continue;
        data.push_back(std::make_shared<ItemData>());
        data.back()->UpdateData(row.Clone(), VQJSaveDataMaanger::Instance()->GetItemLevel(row.itemID, showType));
    }
    UpdateData();
    JumpIndex(static_cast<int>(data.size()) - 1);
}

void ItemDataManager::UpdateData() {
    if (scroller) scroller->ReloadData();
}

void ItemDataManager::JumpIndex(int index) {
    if (scroller) scroller->JumpToIndex(index);
}

double ItemDataManager::GetClickMoney() const {
    return data.front()->itemUpdateValue * VQJSaveDataMaanger::Instance()->GetFame();
}

double ItemDataManager::GetMoneyAcquirableIn1Seconds() const {
    double sum = 0;
    for (std::size_t i = 1; i < data.size(); ++i) {
        if (data[i]->itemLevel > 0) sum += data[i]->itemUpdateValue;
    }
    return sum * VQJSaveDataMaanger::Instance()->GetFame();
}

double ItemDataManager::GetTapMultiplyValue() const {
    double sum = 0;
    for (const ItemDataPtr& entry : data) {
        if (entry->itemLevel > 0) sum += entry->GetUpdateValue(entry->itemLevel);
    }
    return sum == 0 ? 1 : sum;
}

bool ItemDataManager::IsUnlocked(const ItemDataRow& row) const {
    const bool isReached = BankManager::Instance()->TotalMoney() >= row.itemBasePrice;
    if (showType == ItemDataType::NOMAL) return isReached || row.itemID == 0;
    return showType == ItemDataType::TAP_MULTIPLY && isReached;
}

const ItemDataRow* ItemDataManager::CheckUnlockItem() {
    const std::vector<ItemDataRow>& rows = itemMasterData->data;
    const ItemDataRow* newest = nullptr;
    for (int i = 0; i < std::ssize(rows); ++i) {
        if (i <= lastShowItemID || !IsUnlocked(rows[i])) continue;
        newest = &rows[i];
        lastShowItemID = i;
    }
    EventProgressData& progress = VQJSaveDataMaanger::Instance()->data.eventData;
    if (showType == ItemDataType::NOMAL) progress.lastShowItemID = lastShowItemID;
    if (showType == ItemDataType::TAP_MULTIPLY) progress.lastShowItemTapMultiplayID = lastShowItemID;
    return newest;
}

bool ItemDataManager::UpdateBankCheck(int itemType) const {
    return scroller && std::ranges::any_of(scroller->ActiveCells(), [itemType](const Ref<CellView>& cell) {
               const auto* view = dynamic_cast<const ItemDataView*>(cell.Get());
               return view && view->data->itemType == itemType && view->UpdateBankCheck();
           });
}

CellView& ItemDataManager::GetCellView(ScrollList& list, int index) {
    auto& cell = list.TakeCell<ItemDataView>(cellViewTemplate, index);
    cell.SetData(data[index]);
    return cell;
}

void ItemDataManager::CellClickEvent(CellView& cell) {
    if (dynamic_cast<ItemDataView*>(&cell)) UpdateData();
}
