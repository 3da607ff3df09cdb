/*
 * Ties a label to language changes; `label` has to be set before the text is first shown.
 */
#include "foundation/text/LanguageLabel.h"

#include "foundation/text/UpdateLangData.h"
#include "platform/reactive/Broker.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

void LanguageLabel::Init() {
    label = Object().Get<Label>();
}

void LanguageLabel::InitText() {
    // A repeated call replaces the old subscription, so one change updates the text once.
    languageChanges.Cancel();
    languageChanges = Subscribe(Broker::Of<UpdateLangData>(), [this](const UpdateLangData&) {
        OnLanguageChanged();
        UpdateText();
    });
    UpdateText();
}
