#pragma once

#include "foundation/ui/PopIn.h"

/// A dialog that pops in and closes at once. It sits on an object that stays active, above its view.
class ModalBaseManager : public Component {
public:
    Ref<CanvasGroup> modalView;
    Ref<SceneObject> itemWindow;
    /// Nothing reads it.
    bool showAD = true;
    bool isOpen = false;

    void Open() { _sq.Open(*this, *modalView, *itemWindow, isOpen); }
    void Close() { _sq.Close(*modalView, isOpen); }

private:
    void Start() override { Close(); }

    PopIn _sq;
};
