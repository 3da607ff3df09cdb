/*
 * Names a surface's tab and passes its click on to `RoomMaterialEditManager`. `Start` writes no
 * label itself: `Init` runs when an `UpdateLangData` message arrives, and again with each later
 * one.
 */
#include "rooms/materials/MatCategoryButton.h"

#include "foundation/text/UpdateLangData.h"
#include "platform/reactive/Broker.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "rooms/materials/RoomMaterialEditManager.h"

void MatCategoryButton::Init() {
    using enum RoomSurface;
    switch (itemType) {
        case WALL: label->text = InLanguage("壁紙", "WALL"); break;
        case FLOOR: label->text = InLanguage("床", "FLOOR"); break;
        case WAKU: label->text = InLanguage("縁", "EDGE"); break;
        case ROOF: label->text = InLanguage("天井", "CEILING"); break;
        // Neither is a surface with a window, so the label keeps its text.
        case ALL:
        case NONE: break;
    }
}

void MatCategoryButton::Open() {
    RoomMaterialEditManager::Instance()->Open(itemType);
}

void MatCategoryButton::Start() {
    Subscribe(Broker::Of<UpdateLangData>(), [this](const UpdateLangData&) { Init(); });
    Subscribe(button->clicked, [this] { Open(); });
}
