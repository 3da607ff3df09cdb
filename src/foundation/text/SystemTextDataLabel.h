#pragma once

#include "foundation/text/SystemTextDataRow.h"
#include "platform/scene/Component.h"

class Label;

/// Shows an authored row on a label, and follows the language.
class SystemTextDataLabel : public Component {
public:
    SystemTextDataRow text;
    Ref<Label> label;

    /// Takes the label of this component's own object.
    void Init();
    /// An owner calls this again after changing `text`.
    void InitText();
    virtual void UpdateText();

protected:
    void Start() override { InitText(); }

private:
    Subscription languageChanges;
};
