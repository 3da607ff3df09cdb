/*
 * Labels a category tab and, on a click, has the catalogue window rebuild its list for that
 * category. The label is written at the start and again whenever a language update is published.
 */
#include "rooms/catalogue/RoomItemCategoryButton.h"

#include "foundation/text/UpdateLangData.h"
#include "platform/reactive/Broker.h"
#include "platform/ui/Label.h"
#include "rooms/catalogue/RoomItemDataManager.h"

void RoomItemCategoryButton::Init() {
    using enum RoomItemDataRow::ROOM_ITEM_TYPE;
    // There is no default case, so a value outside the enum would leave the label's text
    // unchanged.
    switch (itemType) {
        case ALL: label->text = InLanguage("全部", "ALL"); break;
        case CHAIR: label->text = InLanguage("イス", "CHAIR"); break;
        case SOFA: label->text = InLanguage("ソファ", "SOFA"); break;
        case DESK: label->text = InLanguage("デスク", "DESK"); break;
        case BED: label->text = InLanguage("ベッド", "BED"); break;
        case LAMP: label->text = InLanguage("ランプ", "LAMP"); break;
        case ELECTRICAL: label->text = InLanguage("電化製品", "ELECTRICAL"); break;
        case DRAWER: label->text = InLanguage("引き出し", "DRAWER"); break;
        case TABLE: label->text = InLanguage("テーブル", "TABLE"); break;
        case OTHER: label->text = InLanguage("その他", "OTHER"); break;
    }
}

void RoomItemCategoryButton::Start() {
    Init();
    Subscribe(Broker::Of<UpdateLangData>(), [this](const UpdateLangData&) { Init(); });
    // The category is read at the click, so changing itemType later also changes what the tab
    // lists.
    Subscribe(button->clicked, [this] { manager->CreateData(itemType); });
}
