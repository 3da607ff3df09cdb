#pragma once

#include <functional>

enum class BannerPosition { Top, Bottom };
enum class BannerType { Standard, Smart, Adaptive };

/// The advertising network. It keeps the player's consent itself, and has nothing to show until it is started.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual bool HasConsentAnswer() const = 0;
    virtual void SetConsent(bool personalised) = 0;
    virtual void Start(bool debug) = 0;

    virtual bool IsRewardedVideoReady() const = 0;
    /// `done` is called once, with true only for a video watched to its end; not at all if the scene ends first.
    virtual void ShowRewardedVideo(std::function<void(bool earned)> done) = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual void ShowBanner(BannerPosition position, BannerType type) = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerOnScreen() const = 0;
};
