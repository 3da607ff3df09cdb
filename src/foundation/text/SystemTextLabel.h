#pragma once

#include "foundation/text/LanguageLabel.h"

/// Shows a text of the system table on a label, and follows the language.
class SystemTextLabel : public LanguageLabel {
public:
    int textID = 0;

    void UpdateText() override;
};
