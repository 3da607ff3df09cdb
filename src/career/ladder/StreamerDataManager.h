#pragma once

#include <memory>
#include <vector>

#include "career/ladder/StreamerData.h"
#include "platform/ui/ScrollList.h"

/// The ladder's list: the rivals from a few places above the player down, under band headers. The player takes a place
/// of their own, so every rival from there down is shown one place lower.
class StreamerDataManager : public Component, public ScrollListSource {
public:
    using Entry = std::shared_ptr<StreamerData>;

    Ref<ScrollList> scroller;
    ObjectTemplate cellViewTemplate;
    float cellSizeBase = 150;
    /// Stands behind the player's own entry.
    StreamerDataRowPtr playerDefaultData;
    /// Leaves out the first `rankLimit` rivals, who then can't be fought.
    bool useLimit = true;
    int rankLimit = 1;

    void Init();
    /// Lists the entries afresh, and scrolls to near the player.
    void CreateData();
    void UpdateData() { scroller->ReloadData(); }
    void JumpIndex(int index) { scroller->JumpToIndex(index); }
    const std::vector<Entry>& Entries() const { return entries; }

    int GetNumberOfCells(ScrollList&) override { return static_cast<int>(entries.size()); }
    float GetCellViewSize(ScrollList&, int) override { return cellSizeBase; }
    CellView& GetCellView(ScrollList& list, int index) override;

private:
    Entry AddPlayerData(int playerRank) const;
    static Entry CreatePlayerData(int rank);
    /// Appends a header if a band begins at that place.
    void AddHeader(int rank);
    static Entry GetHeaderData(std::string text);

    std::vector<Entry> entries;
};
