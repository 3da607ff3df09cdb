/*
 * Copies the row's text in the current language to the label, and logs language changes.
 */
#include "foundation/text/SystemTextDataLabel.h"

#include "platform/services/Log.h"
#include "platform/ui/Label.h"

void SystemTextDataLabel::UpdateText() {
    label->text = text.GetText();
}

void SystemTextDataLabel::OnLanguageChanged() {
    Log::Debug("テキスト更新");
}
