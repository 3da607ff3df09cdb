#pragma once

#include "platform/ui/ScrollList.h"
#include "stream/items/ItemData.h"

/// One list of upgrades: the income items, whose first sets the value of a tap, or the tap multipliers. It lists the
/// rows that the player's lifetime earnings have reached, and sums their effects for the rules.
class ItemDataManager : public Component, public ScrollListSource {
public:
    ItemDataListPtr itemMasterData;
    ItemDataType showType = ItemDataType::NOMAL;
    Ref<ScrollList> scroller;
    ObjectTemplate cellViewTemplate;
    float cellSizeBase = 150;
    /// The position of the last row that the unlock notice announced.
    int lastShowItemID = 0;
    /// The listed entries, in row order, until the next `CreateData`.
    std::vector<ItemDataPtr> data;

    void Init();
    /// Lists the rows afresh, and scrolls to the newest.
    void CreateData();
    void UpdateData();
    void JumpIndex(int index);

    /// A tap before its multipliers.
    double GetClickMoney() const;
    double GetMoneyAcquirableIn1Seconds() const;
    double GetTapMultiplyValue() const;
    double GetBattleDmgValue() const { return GetMoneyAcquirableIn1Seconds() + GetClickMoney(); }

    /// The newest row that was unlocked since the last call, or none.
    const ItemDataRow* CheckUnlockItem();
    /// Whether a cell in view has an affordable entry of that `itemType`.
    bool UpdateBankCheck(int itemType) const;

    int GetNumberOfCells(ScrollList&) override { return static_cast<int>(data.size()); }
    float GetCellViewSize(ScrollList&, int) override { return cellSizeBase; }
    CellView& GetCellView(ScrollList& list, int index) override;
    void CellClickEvent(CellView& cell);

private:
    bool IsUnlocked(const ItemDataRow& row) const;
};
