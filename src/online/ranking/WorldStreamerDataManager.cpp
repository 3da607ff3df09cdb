/*
 * Keeps a copy of the ranking rows and hands them to the scroll list cell by cell. `Init` makes
 * this object the list's source, so it precedes `CreateData`, which fills and numbers the rows,
 * reloads the list and jumps to its first row.
 */
#include "online/ranking/WorldStreamerDataManager.h"

#include "career/ladder/StreamerDataView.h"
#include "online/ranking/WorldStreamerDataView.h"

void WorldStreamerDataManager::Init() {
    scroller->SetSource(*this);
    _data.clear();
}

void WorldStreamerDataManager::CreateData(const RankingDataList& rankData) {
    _data = rankData.data;
    int position = 0;
    for (APIData& row : _data) row.ranking = ++position;
    UpdateData();
    JumpIndex(0);
}

CellView& WorldStreamerDataManager::GetCellView(ScrollList& list, int index) {
    auto& cell = list.TakeCell<WorldStreamerDataView>(cellViewTemplate, index);
    cell.SetData(_data[index]);
    return cell;
}

void WorldStreamerDataManager::CellClickEvent(CellView& cell) {
    if (dynamic_cast<StreamerDataView*>(&cell)) UpdateData();
}
