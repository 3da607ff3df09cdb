#pragma once

#include "online/api/ServerRecords.h"
#include "platform/ui/ScrollList.h"

class Image;
class Label;

/// One player's row on the ranking board.
class WorldStreamerDataView : public CellView {
public:
    Ref<Label> rankLabel;
    Ref<Label> nameLabel;
    Ref<Label> viewLabel;
    Ref<Image> icon;
    Ref<Button> infoButton;
    Ref<Button> roomButton;
    std::function<void(CellView&)> clickEvent;
    /// Published after each `SetData`, for the cell's decorations.
    Subject<> filled;

    const APIData& data() const { return _data; }
    void SetData(const APIData& data);
    void OnClickButton();

private:
    void Start() override;

    void ShowStanding(const APIData& data);
    void ShowIcon(int streamerID);

    APIData _data;
};
