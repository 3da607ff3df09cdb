/*
 * Builds the list's rows from the trophy settings and the saved states, and hands them to the
 * scroller as cells.
 */
#include "career/trophies/TrophyDataManager.h"

#include <algorithm>

#include "career/trophies/TrophyDataView.h"
#include "career/trophies/TrophyManager.h"

void TrophyDataManager::Init() {
    scroller->SetSource(*this);
    rows.clear();
}

void TrophyDataManager::CreateData() {
    TrophyManager& trophies = *TrophyManager::Instance();
    // Has to run before the states are copied below, or newly met trophies would be listed as
    // open.
    trophies.Check();
    rows.clear();
    for (const TrophySettingDataRow& row : trophies.data) {
        rows.emplace_back(row.Clone()).state = TrophyManager::GetSaveData(row.tid).currentState;
    }
    // Being stable, the sort keeps the settings' order within each of the three groups.
    std::ranges::stable_sort(rows, {}, [](const TrophySettingDataRow& row) {
        return row.state == TrophyManager::STATE::REWARDS ? 0 : row.state == TrophyManager::STATE::COMPLATE ? 2 : 1;
    });
    UpdateData();
    NextFrame([this] { JumpLastPos(); });
}

CellView& TrophyDataManager::GetCellView(ScrollList& list, int index) {
    auto& cell = list.TakeCell<TrophyDataView>(cellViewTemplate, index);
    cell.SetData(rows[index]);
    return cell;
}
