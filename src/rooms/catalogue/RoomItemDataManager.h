#pragma once

#include "rooms/RoomListWindow.h"
#include "rooms/catalogue/RoomItemData.h"
#include "rooms/catalogue/RoomItemDataList.h"

class RoomItemDataView;

/// The furniture catalogue window. It lists what the player's rank has unlocked in one category, the bought pieces
/// first.
class RoomItemDataManager : public RoomListWindow {
public:
    using ROOM_ITEM_TYPE = RoomItemDataRow::ROOM_ITEM_TYPE;

    const RoomItemDataList* itemMasterData = nullptr;
    std::vector<std::shared_ptr<RoomItemData>> data;
    ROOM_ITEM_TYPE lastShowCategory = ROOM_ITEM_TYPE::ALL;

    void Init() override;
    void CreateData(ROOM_ITEM_TYPE itemCategory);
    void Open();

    /// Whether any cell in view is affordable, whatever the type.
    bool UpdateBankCheck(int itemType) const;
    void CellClickEvent(RoomItemDataView& /*cell*/) { UpdateData(); }

    int GetNumberOfCells(ScrollList&) override { return static_cast<int>(data.size()); }
    CellView& GetCellView(ScrollList& list, int index) override;
};
