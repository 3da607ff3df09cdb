#pragma once

#include <vector>

#include "career/trophies/TrophySettingDataRow.h"
#include "platform/ui/ScrollList.h"

/// The trophy list: claimable ones first, then open ones, then those already claimed.
class TrophyDataManager : public Component, public ScrollListSource {
public:
    Ref<ScrollList> scroller;
    ObjectTemplate cellViewTemplate;
    float cellSizeBase = 150;
    float lastScrollPos = 0;

    void Init();
    /// Lists the trophies afresh, and a frame later returns to `lastScrollPos`.
    void CreateData();
    void UpdateData() { scroller->ReloadData(); }
    void JumpLastPos() { scroller->SetScrollPosition(lastScrollPos); }
    void JumpIndex(int index) { scroller->JumpToIndex(index); }
    void UpdateLastPosition() { lastScrollPos = scroller->ScrollPosition(); }

    int GetNumberOfCells(ScrollList&) override { return static_cast<int>(rows.size()); }
    float GetCellViewSize(ScrollList&, int) override { return cellSizeBase; }
    CellView& GetCellView(ScrollList& list, int index) override;

private:
    std::vector<TrophySettingDataRow> rows;
};
