#pragma once

#include "foundation/scenes/SceneSingleton.h"

class Button;
class Label;
class ModalBaseManager;

/// The window of the money earned while away: take it, or watch a video for three times as much.
class RewardManager : public SceneSingleton<RewardManager> {
public:
    static constexpr int videoFactor = 3;

    Ref<ModalBaseManager> window;
    Ref<Label> infoLabel;
    Ref<Button> getButton;
    Ref<Button> adButton;
    /// The amount on offer. The spelling is a public name.
    double getMoenyValue = 0;

    /// An amount that is still on offer is added to, not lost.
    void OpenRewardWindow(double val);
    void ADComplate(bool comp);

private:
    void Start() override;
    void Pay(int factor);
};
