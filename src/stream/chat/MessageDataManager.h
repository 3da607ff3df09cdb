#pragma once

#include "platform/ui/ScrollList.h"
#include "stream/chat/MessageData.h"
#include "stream/chat/MessageTextData.h"

/// The live chat: the newest few comments, each read aloud as it arrives. It starts empty and is never saved.
class MessageDataManager : public Component, public ScrollListSource {
public:
    /// The oldest first.
    std::vector<MessageData> data;
    Ref<ScrollList> scroller;
    ObjectTemplate cellViewTemplate;
    float cellSizeBase = 100;
    /// The height of a row with an amount.
    float cellSizeHC = 200;
    /// The chat holds one row more than this.
    int rowMax = 3;
    MessageTextData messageDataJa;
    MessageTextData messageDataEn;

    /// Adds a random comment. With `initCreate` it isn't read aloud.
    void CreateData(int hyperChatType, double hyperChat, bool initCreate);
    void UpdateData();

    int GetNumberOfCells(ScrollList&) override { return static_cast<int>(data.size()); }
    float GetCellViewSize(ScrollList& list, int index) override;
    CellView& GetCellView(ScrollList& list, int index) override;
    void CellClickEvent(CellView&) {}

private:
    void Start() override;
    bool IsFull() const { return std::ssize(data) > rowMax; }
    std::string RandomComment() const;
};
