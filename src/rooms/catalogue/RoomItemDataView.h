#pragma once

#include "rooms/RoomListCell.h"
#include "rooms/catalogue/RoomItemData.h"

/// A cell of the catalogue: buys its piece, or hands it to the placer.
class RoomItemDataView : public RoomListCell {
public:
    std::function<void(RoomItemDataView&)> clickEvent;
    /// Shared with the window, so that a purchase outlasts the cell's reuse.
    std::shared_ptr<RoomItemData> data;

    void SetData(std::shared_ptr<RoomItemData> entry);
    /// Buys the piece, if the diamonds cover it now: the buy button's look is that of the last frame.
    void Purchased();
    void OnClickButton();

private:
    void Start() override;
};
