/*
 * Fills a material window with the rows that suit its surface and feeds them to the scroll list
 * cell by cell. Opening sets the manager's `currentMode`, which decides where a chosen material
 * goes, and closing clears it.
 */
#include "rooms/materials/RoomMaterialDataManager.h"

#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/ui/ModalBaseManager.h"
#include "rooms/materials/RoomMaterialDataView.h"
#include "rooms/materials/RoomMaterialEditManager.h"

void RoomMaterialDataManager::Open() {
    RoomMaterialEditManager::Instance()->currentMode = targetType;
    // Rebuilt at each opening, so that names follow the language and the offer follows the
    // player's rank.
    CreateData();
    modal->Open();
}

void RoomMaterialDataManager::Close() {
    RoomMaterialEditManager::Instance()->currentMode = RoomSurface::NONE;
    RoomListWindow::Close();
}

void RoomMaterialDataManager::CreateData() {
    _data.clear();
    for (const RoomMaterialDataRow& row : itemMasterData->data) {
        if (!Offers(row)) continue;
        _data.push_back({.materialID = row.materialID,
                         .materialName = CurrentText(row.materialName),
                         .price = row.itemPrice,
                         .isPurchased = true,
                         .itemData = row.Clone()});
    }
    ShowEntries();
}

CellView& RoomMaterialDataManager::GetCellView(ScrollList& list, int index) {
    auto& cell = list.TakeCell<RoomMaterialDataView>(cellViewTemplate, index);
    cell.SetData(_data[index]);
    return cell;
}

void RoomMaterialDataManager::Init() {
    scroller->SetSource(*this);
    CreateData();
}

bool RoomMaterialDataManager::Offers(const RoomMaterialDataRow& row) const {
    // The edge trim takes every row, whatever its type or rank.
    if (targetType == RoomSurface::WAKU || row.type == RoomSurface::ALL) return true;
    // A smaller rank number is better: a row with `unlockRank` 100 is offered at rank 100 or 40,
    // but not at 101.
    return row.type == targetType && row.unlockRank >= VQJSaveDataMaanger::Instance()->GetRanking();
}
