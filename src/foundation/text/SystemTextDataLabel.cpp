#include "foundation/text/SystemTextDataLabel.h"

#include "foundation/text/UpdateLangData.h"
#include "platform/reactive/Broker.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Log.h"
#include "platform/ui/Label.h"

void SystemTextDataLabel::Init() {
    label = Object().Get<Label>();
}

void SystemTextDataLabel::InitText() {
    languageChanges.Cancel();
    languageChanges = Subscribe(Broker::Of<UpdateLangData>(), [this](const UpdateLangData&) {
        Log::Debug("テキスト更新");
        UpdateText();
    });
    UpdateText();
}

void SystemTextDataLabel::UpdateText() {
    label->text = text.GetText();
}
