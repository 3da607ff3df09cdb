/*
 * Holds back the start of the ad network until there is an answer about consent. InitADCheck
 * either starts the network at once or opens the window, whose two buttons lead to Answer; both
 * paths end in InitAD and then onSettingComplate. The calls that show or hide ads pass to the
 * network service and keep no state here.
 */
#include "online/ads/ADManager.h"

#include "foundation/text/UpdateLangData.h"
#include "platform/reactive/Broker.h"
#include "platform/services/Device.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

void ADManager::Start() {
    if (isDebug) DebugDeleteKey();
    CloseInitSettingWindow();
    SetText(language::english);
    Subscribe(Broker::Of<UpdateLangData>(), [this](const UpdateLangData& message) { SetText(message.updateLang); });
    Subscribe(adPersonalizedSettingButton->clicked, [this] { Answer(true); });
    Subscribe(adRandomSettingButton->clicked, [this] { Answer(false); });
}

void ADManager::InitADCheck() {
    const bool isAnswered = Service<AdNetwork>().HasConsentAnswer();
    Log::Debug("{}", isAnswered ? "True" : "False");
    // Nothing is published on this path yet: onSettingComplate waits for Answer, which a click on
    // one of the two buttons calls.
    if (!isAnswered) return adSettingWindow->SetOpen(true);
    InitAD();
    onSettingComplate.Publish();
}

void ADManager::Answer(bool personalised) {
    // The network gets the answer before InitAD starts it, so that it does not start without one.
    Service<AdNetwork>().SetConsent(personalised);
    CloseInitSettingWindow();
    InitAD();
    onSettingComplate.Publish();
}

void ADManager::InitAD() const {
    Service<AdNetwork>().Start(isDebug);
}

bool ADManager::ReadyRewardVideo() const {
    return isDebug || Service<AdNetwork>().IsRewardedVideoReady();
}

void ADManager::ShowRewardVideo(std::function<void(bool)> CompleteMethod) {
    Service<AdNetwork>().ShowRewardedVideo(std::move(CompleteMethod));
}

void ADManager::ShowInterstitial() {
    // When no interstitial is ready the call does nothing, and the caller is not told.
    if (Service<AdNetwork>().IsInterstitialReady()) Service<AdNetwork>().ShowInterstitial();
}

void ADManager::ShowBanner(BannerPosition position, BannerType type) {
    Service<AdNetwork>().ShowBanner(position, type);
}

void ADManager::HideBanner(BannerPosition) {
    Service<AdNetwork>().HideBanner();
}

void ADManager::DebugDeleteKey() {
    for (const char* key : {"UserConsent", "CcpaConsent", "RemoveAds"}) Service<Preferences>().Delete(key);
    Service<Preferences>().Flush();
}

void ADManager::CloseInitSettingWindow() {
    adSettingWindow->SetOpen(false);
}

void ADManager::SetText(int lang) {
    const bool japanese = lang == language::japanese;
    // clang-format off
    infoLabel->text = japanese
        ? "アプリ内のランダムな広告と、自分に関連した広告のどちらをお好みですか？ランダムを選択した場合、パーソナライズされたデータは収集されません。パーソナルを選択した場合、収集されたすべてのデータは、ユーザーに関連する広告を配信するためにのみ使用されます。"
        : "选择你的游戏风格";
    // clang-format on
    adRandomSettingButtonText->text = japanese ? "ランダム" : "随机的";
    adPersonalizedSettingButtonText->text = japanese ? "パーソナライズ" : "个性化";
}
