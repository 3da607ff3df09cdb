#pragma once

#include "foundation/ui/PopIn.h"
#include "stream/items/ItemDataManager.h"

/// The window of an upgrade list. Each opening lists the rows afresh.
class ModalItemManager : public Component {
public:
    Ref<CanvasGroup> modalView;
    Ref<SceneObject> itemWindow;
    Ref<ItemDataManager> itemManager;
    bool isOpen = false;

    void Open() {
        if (_sq.Open(*this, *modalView, *itemWindow, isOpen)) itemManager->CreateData();
    }
    void Close() { _sq.Close(*modalView, isOpen); }

private:
    void Start() override { Close(); }

    PopIn _sq;
};
