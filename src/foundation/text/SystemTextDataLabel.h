#pragma once

#include "foundation/text/LanguageLabel.h"
#include "foundation/text/SystemTextDataRow.h"

/// Shows an authored row on a label, and follows the language.
class SystemTextDataLabel : public LanguageLabel {
public:
    SystemTextDataRow text;

    void UpdateText() override;

private:
    void OnLanguageChanged() override;
};
