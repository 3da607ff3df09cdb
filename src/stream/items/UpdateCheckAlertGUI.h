#pragma once

#include "platform/scene/Component.h"

class CanvasGroup;
class ItemDataManager;

/// Lights up while an upgrade in view is affordable.
class UpdateCheckAlertGUI : public Component {
public:
    Ref<ItemDataManager> manager;
    Ref<CanvasGroup> cg;
    int itemType = 0;

private:
    void Start() override;
};
