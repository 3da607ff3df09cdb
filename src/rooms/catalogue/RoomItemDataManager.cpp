/*
 * Builds the catalogue's entries from the authored rows and the player's save, then feeds them to
 * the scroll list cell by cell. Opening the window rebuilds them for the last category shown.
 */
#include "rooms/catalogue/RoomItemDataManager.h"

#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/ui/ModalBaseManager.h"
#include "rooms/catalogue/RoomItemDataView.h"

void RoomItemDataManager::Init() {
    scroller->SetSource(*this);
    CreateData(ROOM_ITEM_TYPE::ALL);
}

void RoomItemDataManager::CreateData(ROOM_ITEM_TYPE itemCategory) {
    data.clear();
    // ShowEntries jumps to the kept position, so another category must reset it to begin at the
    // top.
    if (itemCategory != lastShowCategory) {
        lastScrollPos = 0;
        lastShowCategory = itemCategory;
    }
    const VQJSaveDataMaanger& save = *VQJSaveDataMaanger::Instance();
    for (const RoomItemDataRow& row : itemMasterData->data) {
        // A smaller rank number unlocks more: a row with 50 is skipped at rank 80 and listed at
        // rank 50 or 30.
        if (row.unlockRank < save.GetRanking()) continue;
        if (itemCategory != ROOM_ITEM_TYPE::ALL && row.itemType != itemCategory) continue;
        data.push_back(std::make_shared<RoomItemData>(RoomItemData{.itemID = row.itemID,
                                                                   .itemName = CurrentText(row.itemName),
                                                                   .price = row.itemPrice,
                                                                   .isPurchased = save.isRoomItemPurchased(row.itemID),
                                                                   .itemData = row.Clone()}));
    }
    // Stable, so both groups keep the catalogue's order: with 2 and 4 bought, 1 2 3 4 becomes 2 4
    // 1 3.
    std::ranges::stable_partition(data, &RoomItemData::isPurchased);
    ShowEntries();
}

void RoomItemDataManager::Open() {
    VQJSaveDataMaanger& save = *VQJSaveDataMaanger::Instance();
    save.UpdateLang(save.GetLang());
    CreateData(lastShowCategory);
    modal->Open();
}

bool RoomItemDataManager::UpdateBankCheck(int /*itemType*/) const {
    // The cast holds because GetCellView takes only RoomItemDataView cells.
    return std::ranges::any_of(scroller->ActiveCells(), [](const Ref<CellView>& cell) {
        return static_cast<const RoomItemDataView&>(*cell).UpdateBankCheck();
    });
}

CellView& RoomItemDataManager::GetCellView(ScrollList& list, int index) {
    auto& cell = list.TakeCell<RoomItemDataView>(cellViewTemplate, index);
    cell.SetData(data[index]);
    return cell;
}
