#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/services/AdNetwork.h"

/// Stands in for an advertising network. Its ads are drawn by the game itself, are marked as samples and end with the
/// scene that shows them; nothing is fetched or sent. The consent is kept in the preferences.
class SampleAdNetwork : public AdNetwork {
public:
    static constexpr double videoSeconds = 5;

    bool HasConsentAnswer() const override;
    void SetConsent(bool personalised) override;
    void Start(bool) override { isStarted = true; }

    bool IsRewardedVideoReady() const override { return isStarted && !fullScreenAd; }
    void ShowRewardedVideo(std::function<void(bool earned)> done) override;
    bool IsInterstitialReady() const override { return IsRewardedVideoReady(); }
    void ShowInterstitial() override;

    void ShowBanner(BannerPosition position, BannerType type) override;
    void HideBanner() override;
    bool IsBannerOnScreen() const override { return static_cast<bool>(banner); }

private:
    void CloseFullScreenAd();

    Ref<SceneObject> fullScreenAd;
    Ref<SceneObject> banner;
    bool isStarted = false;
};
