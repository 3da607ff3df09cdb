#pragma once

#include "platform/scene/Component.h"
#include "rooms/catalogue/RoomItemDataRow.h"

class Button;
class Label;
class RoomItemDataManager;

/// One category tab of the catalogue window.
class RoomItemCategoryButton : public Component {
public:
    Ref<Button> button;
    Ref<Label> label;
    Ref<RoomItemDataManager> manager;
    RoomItemDataRow::ROOM_ITEM_TYPE itemType = RoomItemDataRow::ROOM_ITEM_TYPE::ALL;

    /// Writes the label in the current language.
    void Init();

private:
    void Start() override;
};
