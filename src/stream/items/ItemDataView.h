#pragma once

#include "platform/ui/ScrollList.h"
#include "stream/items/ItemData.h"

class Image;
class Label;

/// One cell of an upgrade list, with the button that buys the next level.
class ItemDataView : public CellView {
public:
    Ref<Label> nameLabel;
    Ref<Label> levelLabel;
    /// The effect that the next level will have.
    Ref<Label> updataInfoValueLabel;
    Ref<Label> updateInfoHelpLabel;
    /// The price.
    Ref<Label> buttonLabel;
    Ref<Label> adButtonLabel;
    Ref<Image> iconImage;
    Ref<Button> updateButton;
    /// Kept hidden.
    Ref<Button> movieButton;
    std::function<void(CellView&)> clickEvent;
    ItemDataPtr data;

    void SetData(ItemDataPtr entry);
    /// Buys a level. The button, not this, checks that the money is there.
    void UpdateLevel();
    /// Whether the next level is affordable.
    bool UpdateBankCheck() const;
    void OnClickButton();

private:
    void Start() override;
    void RefreshButtons();
};
