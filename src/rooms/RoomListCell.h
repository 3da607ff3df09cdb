#pragma once

#include "platform/render/Texture.h"
#include "platform/ui/ScrollList.h"

class Image;
class Label;

/// What a furniture cell and a material cell share: an icon, a name, and either a price to pay or a set button.
class RoomListCell : public CellView {
public:
    Ref<Label> nameLabel;
    /// The price.
    Ref<Label> buttonLabel;
    Ref<Image> iconImage;
    Ref<Button> buyButton;
    Ref<Button> setButton;

    /// Whether the player's diamonds cover the price.
    bool UpdateBankCheck() const;

protected:
    /// Without an icon the image stays as it was.
    void Show(const std::string& name, int shownPrice, const TexturePtr& icon, bool mustBuy);
    void Start() override;

private:
    int price = 0;
};
