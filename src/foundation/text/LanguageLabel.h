#pragma once

#include "platform/scene/Component.h"

class Label;

/// What the two labels of authored texts share: a label that shows its text in the current language, and reads it
/// again on every `UpdateLangData`.
class LanguageLabel : public Component {
public:
    Ref<Label> label;

    /// Takes the label of this component's own object.
    void Init();
    /// Follows the language from now on, and shows the text at once. An owner calls it again after changing the text.
    void InitText();
    virtual void UpdateText() = 0;

protected:
    void Start() override { InitText(); }
    /// Before the text is read again for a new language.
    virtual void OnLanguageChanged() {}

private:
    Subscription languageChanges;
};
