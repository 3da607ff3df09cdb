#pragma once

#include <string>

#include "foundation/scenes/SceneSingleton.h"

class Button;
class Label;
class ModalBaseManager;

/// Every few minutes of streaming, a sponsor offers one to two minutes of idle income for watching a video.
class CorporateProjectManager : public SceneSingleton<CorporateProjectManager> {
public:
    Ref<ModalBaseManager> modal;
    Ref<Label> moneyLabel;
    Ref<Button> adButton;
    Ref<Button> canselButton;
    /// Applied twice.
    float rate = 1;

    /// Of the offer on show.
    double getMoney = 0;
    /// Offers scheduled in this scene.
    int count = 0;
    /// An offer is scheduled or on show.
    bool isReady = false;

    void NextShowSetting();
    void ShowModal();
    void CloseModal();
    void ADComplate(bool comp);
    /// A fresh draw each time.
    double GetCompanyReward() const;
    std::string GetMoneyText() const;

private:
    void Start() override;
    bool CanOffer() const;

    Subscription dispos;
};
