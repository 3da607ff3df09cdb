/*
 * Looks the text up by id; without a text manager the label keeps what it shows.
 */
#include "foundation/text/SystemTextLabel.h"

#include "foundation/text/SystemTextManager.h"
#include "platform/ui/Label.h"

void SystemTextLabel::UpdateText() {
    if (const SystemTextManager* texts = SystemTextManager::Instance()) label->text = texts->GetTextData(textID);
}
