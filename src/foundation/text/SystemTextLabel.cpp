#include "foundation/text/SystemTextLabel.h"

#include "foundation/text/SystemTextManager.h"
#include "foundation/text/UpdateLangData.h"
#include "platform/reactive/Broker.h"
#include "platform/ui/Label.h"

void SystemTextLabel::Init() {
    label = Object().Get<Label>();
}

void SystemTextLabel::InitText() {
    languageChanges.Cancel();
    languageChanges = Subscribe(Broker::Of<UpdateLangData>(), [this](const UpdateLangData&) { UpdateText(); });
    UpdateText();
}

void SystemTextLabel::UpdateText() {
    if (const SystemTextManager* texts = SystemTextManager::Instance()) label->text = texts->GetTextData(textID);
}
