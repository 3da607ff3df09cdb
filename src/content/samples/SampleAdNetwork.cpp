/*
 * Draws full-screen sample adverts and a banner as scene objects, and stores the answer about
 * consent. Nothing shows before `Start`. The video and the interstitial share one poster and one
 * reference, `fullScreenAd`, so while either is open neither can be opened again. The banner has a
 * reference of its own and can stand beside them. Closing clears the reference, which makes the
 * next advert possible.
 */
#include "content/samples/SampleAdNetwork.h"

#include <utility>

#include "content/kit/Window.h"
#include "platform/scene/Scene.h"
#include "platform/services/Preferences.h"
#include "platform/tween/Tween.h"

using namespace kit;

namespace {

constexpr const char* consentKey = "UserConsent";

/// The advert itself, over the whole screen. Gives the button that closes it.
Button& AddPoster(SceneObject& ad) {
    CanvasGroup& view = Overlay(ad, "view", theme::depth::advert, Color::White());
    view.SetOpen(true);
    SceneObject& screen = view.Object();
    screen.Add<Gradient>(Color::Hex(0x0E3350), Color::Hex(0x3B1F70));

    Caption(Panel(screen, "mark", {Left(theme::margin, 250), Top(44, 52)}, theme::money, Image::round).Object(),
            "label", Inset(6), "ad.sample", {.size = 26, .color = theme::night, .align = Align::Centre});
    Glow(screen, "glow", {Centre(380), Centre(380, -190)}, theme::cyan.WithAlpha(0.35f), 110);
    Image& product = Icon(screen, "product", {Centre(220), Centre(220, -190)}, "🥤");
    product.Play(Tween::Scale(product.Object(), Vec3(1.12f), 0.6)
                     .Eased(Ease::InOutSine)
                     .Looped(Tween::forever, Tween::Loop::Yoyo));
    Caption(screen, "name", {Centre(660), Centre(90, 50)}, "ad.product", {.size = 68, .align = Align::Centre});
    Caption(screen, "slogan", {Centre(620), Centre(100, 150)}, "ad.slogan",
            {.size = 34, .color = theme::cyan, .align = Align::Centre});
    Caption(screen, "note", {Centre(640), Bottom(50, 70)}, "ad.note",
            {.size = theme::smallText, .color = theme::quietText, .align = Align::Centre, .bold = false});

    // `ShowRewardedVideo` finds the screen again as this button's parent, so putting the button
    // into a group would move the hint and the progress bar into that group too.
    Button& close = RoundButton(screen, "closeButton",
                                {Right(theme::margin, theme::touchSize), Top(26, theme::touchSize)}, "close");
    close.key = Button::escapeKey;
    return close;
}

}  // namespace

// A refusal is stored as "0", which is not empty and so counts as an answer.
bool SampleAdNetwork::HasConsentAnswer() const {
    return !Service<Preferences>().Get(consentKey).empty();
}

void SampleAdNetwork::SetConsent(bool personalised) {
    Service<Preferences>().Set(consentKey, personalised ? "1" : "0");
    Service<Preferences>().Flush();
}

// `done` gets true when the bar has filled, and false when the player closes the video early or
// when no video can be shown; in that last case it is called before this method returns.
void SampleAdNetwork::ShowRewardedVideo(std::function<void(bool)> done) {
    if (!IsRewardedVideoReady()) return done(false);
    fullScreenAd = Service<Scene>().Root().AddChild("SampleVideo");
    Button& close = AddPoster(*fullScreenAd);
    SceneObject& screen = *close.Object().Parent();
    Caption(screen, "hint", {Centre(620), Bottom(220, 50)}, "ad.watch", {.align = Align::Centre, .icon = "🎁"});
    Image& progress = Bar(screen, "progress", {Centre(560), Bottom(170, 32)}, theme::cyan, theme::pink);
    progress.fillAmount = 0;

    // Holds its own copy of `done`, as the handlers outlive this call. The advert is closed before
    // `done` runs, so a callback that asks whether a video is ready already gets true.
    const auto finish = [this, done](bool earned) {
        CloseFullScreenAd();
        done(earned);
    };
    close.Subscribe(close.clicked, [finish] { finish(false); });
    // The fill is also the clock. With 5 seconds of video, a frame of 0.02 seconds adds 0.004, so
    // the reward comes after about 250 frames. Unscaled time keeps it running while the game's own
    // time is slowed or stopped.
    progress.EveryFrame([&progress, finish] {
        progress.fillAmount += static_cast<float>(Service<FrameLoop>().UnscaledDeltaTime() / videoSeconds);
        if (progress.fillAmount >= 1) finish(true);
    });
}

// Ends only through its close button and reports to nobody.
void SampleAdNetwork::ShowInterstitial() {
    if (!IsInterstitialReady()) return;
    fullScreenAd = Service<Scene>().Root().AddChild("SampleInterstitial");
    Button& close = AddPoster(*fullScreenAd);
    close.Subscribe(close.clicked, [this] { CloseFullScreenAd(); });
}

// Needs an open advert, as the reference is used without a check. The exchange empties
// `fullScreenAd` in the same step that destroys the object, so it never points to an advert that
// is being removed.
void SampleAdNetwork::CloseFullScreenAd() {
    fullScreenAd->SetActive(false);
    std::exchange(fullScreenAd, nullptr)->Destroy();
}

// Does nothing while a banner exists, even if another position is asked for: call `HideBanner`
// first to move it. The type makes no difference here.
void SampleAdNetwork::ShowBanner(BannerPosition position, BannerType) {
    if (!isStarted || banner) return;
    constexpr float height = theme::bannerHeight - theme::tightGap;
    const Span edge = position == BannerPosition::Top ? Top(0, height) : Bottom(0, height);
    Image& strip = Panel(Service<Scene>().Root(), "SampleBanner", {Stretch(), edge}, Color::White(), 0);
    banner = strip.Object();
    banner->Add<Gradient>(Color::Hex(0x14304F), Color::Hex(0x34206A), -90.f);
    banner->Get<Widget>()->depth = theme::depth::effects;

    // A line of fixed width stays centred on wide screens. The mark takes its first 170 units and
    // the slogan starts at 186, which leaves a gap of 16.
    SceneObject& line = Group(*banner, "line", {Centre(702), Stretch()});
    Caption(Panel(line, "mark", {Left(0, 170), Centre(36)}, theme::money, Image::round).Object(), "label", Inset(4),
            "ad.sample", {.size = 20, .color = theme::night, .align = Align::Centre});
    Caption(line, "slogan", {Stretch(186, 0), Stretch(6)}, "ad.banner", {.size = theme::smallText, .icon = "🥤"});
}

// Can be called without a banner. Emptying the reference lets `ShowBanner` build a new one.
void SampleAdNetwork::HideBanner() {
    if (banner) std::exchange(banner, nullptr)->Destroy();
}
