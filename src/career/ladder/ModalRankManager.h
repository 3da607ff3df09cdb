#pragma once

#include "foundation/ui/PopIn.h"

class StreamerDataManager;

/// The ladder's window. It lists the ladder afresh at every opening, and on an `UpdateRankManagerView` while open.
class ModalRankManager : public Component {
public:
    Ref<CanvasGroup> modalView;
    Ref<SceneObject> rankWindow;
    Ref<StreamerDataManager> rankManager;
    bool isOpen = false;

    void Open();
    void Close();

private:
    void Start() override;

    PopIn _sq;
};
