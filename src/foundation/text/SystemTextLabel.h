#pragma once

#include "platform/scene/Component.h"

class Label;

/// Shows a text of the system table on a label, and follows the language.
class SystemTextLabel : public Component {
public:
    int textID = 0;
    Ref<Label> label;

    /// Takes the label of this component's own object.
    void Init();
    void InitText();
    virtual void UpdateText();

protected:
    void Start() override { InitText(); }

private:
    Subscription languageChanges;
};
