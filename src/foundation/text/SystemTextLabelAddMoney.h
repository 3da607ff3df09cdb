#pragma once

#include "foundation/text/SystemTextLabel.h"

/// A system text followed by a wallet's amount as a plain number. It follows the diamonds as they change, but reads
/// the money only when it starts and when the language changes.
class SystemTextLabelAddMoney : public SystemTextLabel {
public:
    enum class ADDTYPE { MONEY, PREMIUMMONEY };

    ADDTYPE moneyType = ADDTYPE::MONEY;
    bool moneyOnly = false;

    void UpdateText() override;

private:
    void Start() override;
};
