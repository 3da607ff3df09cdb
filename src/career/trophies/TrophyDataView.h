#pragma once

#include "career/trophies/TrophySettingDataRow.h"
#include "platform/ui/ScrollList.h"

class Label;

/// One trophy in the list, with the button that claims it.
class TrophyDataView : public CellView {
public:
    Ref<Label> infoLabel;
    Ref<Button> rewardsButton;
    Ref<Label> rewardsButtonLabel;
    TrophySettingDataRow data;

    void SetData(const TrophySettingDataRow& row);

private:
    void Start() override;
    void Claim();
};
