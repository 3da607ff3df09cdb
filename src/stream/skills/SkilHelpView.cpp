/*
 * Fills a help entry at its start from its own clone of the skill's row, which must be set by
 * then.
 */
#include "stream/skills/SkilHelpView.h"

#include "foundation/text/SystemTextDataLabel.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

void SkilHelpView::Start() {
    copyData = skilDataRow->Clone();
    icon->sprite = copyData->icon;
    nameLabel->text = copyData->skilName;
    infoLabel->text = copyData->skilInfo;
    nameLabel->InitText();
    infoLabel->InitText();
}

// A skill with the number 3 names its object `SKIL_3`.
void SkilHelpView::Rename() {
    Object().name = "SKIL_" + std::to_string(skilDataRow->skilID);
}
