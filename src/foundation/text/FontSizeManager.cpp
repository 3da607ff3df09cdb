/*
 * Sets the size once, at start, so a later change of `setting` has no effect; an object without a
 * label is skipped.
 */
#include "foundation/text/FontSizeManager.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

void FontSizeManager::Start() {
    Label* label = Object().Get<Label>();
    if (!label) return;
    switch (setting) {
        case FONT_SIZE::TITLE: label->fontSize = titleSize; break;
        case FONT_SIZE::UI: label->fontSize = uiSize; break;
        case FONT_SIZE::BIG: label->fontSize = bigSize; break;
        case FONT_SIZE::SMALL: label->fontSize = smallSize; break;
        case FONT_SIZE::MIN: label->fontSize = minSize; break;
    }
}
