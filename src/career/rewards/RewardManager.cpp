/*
 * Holds one amount on offer and pays it through Pay, with factor 1 from the plain button and
 * `videoFactor` after a completed video. Either way the window closes.
 */
#include "career/rewards/RewardManager.h"

#include "career/rewards/Payouts.h"
#include "foundation/text/DoubleExtensions.h"
#include "foundation/text/LocalizationText.h"
#include "foundation/ui/ModalBaseManager.h"
#include "online/ads/ADManager.h"
#include "platform/audio/AudioManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

void RewardManager::Start() {
    Subscribe(getButton->clicked, [this] {
        Service<AudioManager>().Play("PowerUpSE");
        Pay(1);
    });
    Subscribe(adButton->clicked, [this] {
        Service<AudioManager>().Play("PowerUpSE");
        ADManager::ShowRewardVideo([this](bool comp) { ADComplate(comp); });
    });
    // At a launch the window opens before the ads service has been started.
    Subscribe(ADManager::Instance()->onSettingComplate,
              [this] { adButton->Object().SetActive(ADManager::Instance()->ReadyRewardVideo()); });
}

void RewardManager::OpenRewardWindow(double val) {
    // With 500 still on show, 200 more makes 700. A closed window starts again at 200, since Pay
    // leaves the old amount in place.
    getMoenyValue = window->isOpen ? getMoenyValue + val : val;
    const std::string amount = ToReadableString(getMoenyValue);
    infoLabel->text = InLanguage(fmt::format("{0}円を獲得", amount), fmt::format("获取{0}钱", amount));
    adButton->Object().SetActive(ADManager::Instance()->ReadyRewardVideo());
    window->Open();
}

void RewardManager::ADComplate(bool comp) {
    // An unfinished video pays nothing and leaves the window open, so the plain amount can still
    // be taken.
    if (comp) Pay(videoFactor);
}

void RewardManager::Pay(int factor) {
    PayMoney(getMoenyValue * factor);
    window->Close();
}
