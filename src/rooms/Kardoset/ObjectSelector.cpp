/*
 * Opens and closes the catalogue window along with the placer, and hands the chosen row over as a
 * ghost. While open, each fixed step tells the placer whether the pointer is clear of the UI.
 */
#include "rooms/Kardoset/ObjectSelector.h"

#include "foundation/ui/ModalBaseManager.h"
#include "platform/ui/Canvas.h"
#include "rooms/Kardoset/KardosetSettingData.h"
#include "rooms/Kardoset/ObjectPlacer.h"
#include "rooms/catalogue/RoomItemDataManager.h"

namespace Kardoset {

void ObjectSelector::Start() {
    objPlacer = Object().Get<ObjectPlacer>();
    // Copied once, so a later change of the placer's key has no effect here.
    activeKey = objPlacer->openMenuKey;
    EveryFrame([this] {
        if (objPlacer->player->WasPressed(activeKey)) Toggle(true);
        if (objPlacer->player->WasPressed(objPlacer->editEndKey)) Enable(false);
    });
    EveryFrame(Phase::FixedStep, [this] {
        if (isOpen) objPlacer->SetIsMouseNotOnUI(!isMouseOnUI());
    });
}

void ObjectSelector::Toggle(bool val) {
    isOpen = val;
    objPlacer->Toggle(val);
    if (val) {
        itemManager->Open();
    } else {
        itemManager->modal->Close();
    }
}

void ObjectSelector::Enable(bool val) {
    Toggle(false);
    objPlacer->Enable(val);
}

void ObjectSelector::UseItem(int index) {
    objPlacer->SetObjectToPlaceAndCreateGhost(roomItemData->Find(index));
    KardosetSettingData& hub = *KardosetSettingData::Instance();
    hub.lastSelectItemID = index;
    // Toggle(false) would switch the placer off too. This leaves isOpen true, so the UI check goes
    // on during placing.
    hub.itemManager->Close();
    hub.PlayClickSound("ClickSE");
}

bool ObjectSelector::isMouseOnUI() const {
    if (Canvas* canvas = Services::Current().Find<Canvas>()) return canvas->IsOverControl(objPlacer->player->pointer);
    Log::Error("Please create an eventSytem in the scene!");
    return true;
}

}  // namespace Kardoset
