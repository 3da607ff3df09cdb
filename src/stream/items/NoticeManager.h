#pragma once

#include "foundation/ui/NoticeZoom.h"

class Button;
class Image;
class ItemDataManager;
class Label;
class ModalItemManager;
struct ItemDataRow;

/// Announces an item when the player's lifetime earnings first reach its price.
class NoticeManager : public Component {
public:
    Ref<CanvasGroup> noticeCG;
    Ref<SceneObject> windowRoot;
    Ref<Button> closeButton;
    Ref<Image> icon;
    Ref<Label> nameLabel;
    Ref<Label> infoText;
    Ref<ItemDataManager> manager;
    Ref<ItemDataManager> managerTap;
    Ref<ModalItemManager> itemModal;

    void Show(const ItemDataRow& row);
    void Close();

private:
    void Wake() override;
    void Start() override;
    void CheckUnlocks();

    NoticeZoom zoom;
};
