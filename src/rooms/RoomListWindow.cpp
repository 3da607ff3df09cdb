/*
 * Handles opening position and closing for the list windows.
 */
#include "rooms/RoomListWindow.h"

#include "foundation/ui/ModalBaseManager.h"
#include "rooms/Kardoset/KardosetSettingData.h"
#include "rooms/Kardoset/ObjectSelector.h"

void RoomListWindow::Close() {
    lastScrollPos = scroller->ScrollPosition();
    modal->Close();
}

void RoomListWindow::ShowEntries() {
    UpdateData();
    NextFrame([this] { JumpLastPos(); });
}

void RoomListWindow::Start() {
    Init();
    Subscribe(closeButton->clicked, [this] {
        KardosetSettingData& hub = *KardosetSettingData::Instance();
        // This closes the catalogue's modal only; the Close() below keeps the scroll position and
        // closes this window's own.
        hub.selector->Enable(false);
        hub.mode = KardosetSettingData::BUILD_MODE::NONE;
        Close();
    });
}
