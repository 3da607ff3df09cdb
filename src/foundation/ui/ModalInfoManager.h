#pragma once

#include "foundation/ui/PopIn.h"

class Label;

/// The player info window: the save's numbers as they stand when it opens, and a running play time.
class ModalInfoManager : public Component {
public:
    Ref<CanvasGroup> modalView;
    Ref<SceneObject> infoWindow;
    bool isOpen = false;

    Ref<Label> useridLabel;
    Ref<SceneObject> useridRoot;
    Ref<Label> chNameLabel;
    Ref<Label> subscriberLabel;
    Ref<Label> rankLabel;
    Ref<Label> moneyLabel;
    Ref<Label> diamondLabel;
    Ref<Label> battleTicketLabel;
    Ref<Label> totalTimeLabel;
    Ref<Label> totalDayLabel;
    Ref<Label> fameLabel;
    Ref<SceneObject> fameView;

    void Open();
    void Close() { _sq.Close(*modalView, isOpen); }

private:
    void Start() override;
    void FillLabels();

    PopIn _sq;
};
