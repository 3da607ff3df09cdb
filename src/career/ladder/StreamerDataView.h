#pragma once

#include <memory>

#include "career/ladder/StreamerData.h"
#include "platform/math/Color.h"
#include "platform/ui/ScrollList.h"

class Image;
class Label;

/// One row of the ladder: a band's header, or a streamer with the one button that fits: fight, buy the look, wear it.
class StreamerDataView : public CellView {
public:
    Ref<SceneObject> headerRoot;
    Ref<Label> headerLabel;
    Ref<SceneObject> buttonRoot;
    Ref<Label> rankLabel;
    Ref<Label> nameLabel;
    Ref<Image> bgImage;
    Ref<Image> icon;
    /// On the icon: asks for a collaboration.
    Ref<Button> infoButton;
    Ref<Button> battleButton;
    Ref<Button> skinButton;
    Ref<Button> skinChangeButton;
    Color nomalBGColor;
    Color playerBGColor;
    std::shared_ptr<StreamerData> data;

    void SetData(std::shared_ptr<StreamerData> entry);

private:
    void Start() override;
    bool OwnsLook() const;
    void OfferLook();
    void WearLook();
};
