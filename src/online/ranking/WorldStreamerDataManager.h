#pragma once

#include "online/api/ServerRecords.h"
#include "platform/ui/ScrollList.h"

/// The rows of the ranking board, as the source of its scroll list.
class WorldStreamerDataManager : public Component, public ScrollListSource {
public:
    Ref<ScrollList> scroller;
    /// Makes a `WorldStreamerDataView`.
    ObjectTemplate cellViewTemplate;
    float cellSizeBase = 150;

    void Init();
    /// Numbers the rows by their position, whatever `ranking` the server gave them.
    void CreateData(const RankingDataList& rankData);
    void UpdateData() { scroller->ReloadData(); }
    void JumpIndex(int index) { scroller->JumpToIndex(index); }
    /// Reloads the list for a cell of the ladder, and does nothing for any other.
    void CellClickEvent(CellView& cell);

    int GetNumberOfCells(ScrollList&) override { return static_cast<int>(_data.size()); }
    float GetCellViewSize(ScrollList&, int) override { return cellSizeBase; }
    CellView& GetCellView(ScrollList& list, int index) override;

private:
    std::vector<APIData> _data;
};
