#pragma once

#include "platform/math/Color.h"
#include "platform/ui/ScrollList.h"
#include "stream/chat/MessageData.h"

class Image;
class Label;

/// One cell of the chat. A paid comment carries a badge with its amount.
class MessageDataView : public CellView {
public:
    Ref<Label> nameLabel;
    Ref<Label> commentLabel;
    Ref<Label> timeLabel;
    Ref<SceneObject> hcRoot;
    Ref<Label> hcLabel;
    Ref<Image> hcBG;
    /// The badge of a critical comment, and of a hyper chat.
    Color hcBaseColor;
    Color hcBossColor;
    std::function<void(CellView&)> clickEvent;

    void SetData(const MessageData& row);
    void RemoveInit() { hcRoot->SetActive(false); }
    void OnClickButton() {
        if (clickEvent) clickEvent(*this);
    }
};
