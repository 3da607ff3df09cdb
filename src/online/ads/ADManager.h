#pragma once

#include "foundation/scenes/SceneSingleton.h"
#include "platform/services/AdNetwork.h"

class Button;
class CanvasGroup;
class Label;

/// The game's one entry to the advertising network, and the window that asks for consent before the first ad.
class ADManager : public SceneSingleton<ADManager> {
public:
    Ref<CanvasGroup> adSettingWindow;
    Ref<Label> infoLabel;
    Ref<Button> adRandomSettingButton;
    Ref<Label> adRandomSettingButtonText;
    Ref<Button> adPersonalizedSettingButton;
    Ref<Label> adPersonalizedSettingButtonText;
    /// The ads service has been started after a consent check.
    Subject<> onSettingComplate;
    /// Forgets the consent at every start, and counts a video as always ready.
    bool isDebug = true;

    /// Starts the ads service, first asking for consent unless an answer is stored.
    void InitADCheck();
    void InitAD() const;

    bool ReadyRewardVideo() const;
    /// A reward is granted only when `CompleteMethod` is given true.
    static void ShowRewardVideo(std::function<void(bool)> CompleteMethod);
    static void ShowInterstitial();
    static void ShowBanner(BannerPosition position, BannerType type);
    /// Hides the banner wherever it is.
    static void HideBanner(BannerPosition position = BannerPosition::Bottom);

    static void DebugDeleteKey();
    void CloseInitSettingWindow();
    void SetText(int lang);

private:
    void Start() override;
    void Answer(bool personalised);
};
