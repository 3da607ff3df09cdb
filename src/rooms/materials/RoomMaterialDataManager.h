#pragma once

#include "rooms/RoomListWindow.h"
#include "rooms/materials/RoomMaterialData.h"
#include "rooms/materials/RoomMaterialDataList.h"

/// The material window of one surface. Materials cost nothing: every entry counts as owned.
class RoomMaterialDataManager : public RoomListWindow {
public:
    const RoomMaterialDataList* itemMasterData = nullptr;
    std::vector<RoomMaterialData> _data;
    RoomSurface targetType = RoomSurface::WALL;

    void Open();
    void Close() override;
    void CreateData();

    int GetNumberOfCells(ScrollList&) override { return static_cast<int>(_data.size()); }
    CellView& GetCellView(ScrollList& list, int index) override;

private:
    void Init() override;
    bool Offers(const RoomMaterialDataRow& row) const;
};
