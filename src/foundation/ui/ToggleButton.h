#pragma once

#include <vector>

#include "platform/scene/Component.h"

class Button;
class Label;

/// A button that steps through a few choices, each shown as a system text.
class ToggleButton : public Component {
public:
    Ref<Button> button;
    Ref<Label> label;
    /// One text id for each choice; at least one.
    std::vector<int> systemTextIDList;
    /// The choice's position, which is also the stored value of its option.
    int currentID = 0;
    /// After a click; never for `SetCurrentID`.
    Subject<const ToggleButton&> onChangeEvent;

    void SetCurrentID(int val);
    /// A position outside the list becomes the first choice.
    void UpdateText();

private:
    void Start() override;
};
