#pragma once

#include "platform/scene/Component.h"

class Image;
class Label;
class LevelData;

/// Draws the stage gauge. A completion fills the bar, holds it and empties it; hits that land meanwhile show at once in
/// the label, and the bar then runs to the latest of them.
class LevelDataGUI : public Component {
public:
    Ref<Image> levelGaze;
    Ref<Label> label;
    /// The share of the gauge that has been dealt.
    float fillVal = 0;
    bool isInit = false;

    void UpdateView(const LevelData& x);

private:
    void Start() override;
    void RunToFill();
    void Flourish();

    Subscription sequence;
    bool isFlourishing = false;
};
