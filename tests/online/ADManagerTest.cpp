/*
 * Checks the order of events around advertising: the consent question, the start of the network,
 * the banner, and the separate request for a store review. The fixture's Open builds a fresh scene
 * on a network that records its calls, with stored answers either present or deleted. A test then
 * calls InitADCheck, runs a frame so that the window can appear, presses a button and looks at the
 * records. Open must come first, since neither player nor manager exists before it.
 */
#include "online/ads/ADManager.h"

#include <gtest/gtest.h>

#include "content/online/ConsentWindow.h"
#include "content/samples/SampleAdNetwork.h"
#include "content/samples/SampleStoreReview.h"
#include "online/ads/ReviewManager.h"
#include "platform/scene/SceneLoader.h"
#include "platform/services/Preferences.h"
#include "support/BareScene.h"

namespace {

/// The sample network, which also tells what it was asked to do.
struct WatchedNetwork : SampleAdNetwork {
    // One entry per call, so the tests can check both the values and how often the network was
    // told. The calls are then passed on, which keeps the sample network working.
    std::vector<bool> consents;
    std::vector<bool> starts;

    void SetConsent(bool personalised) override {
        consents.push_back(personalised);
        SampleAdNetwork::SetConsent(personalised);
    }
    void Start(bool debug) override {
        starts.push_back(debug);
        SampleAdNetwork::Start(debug);
    }
};

/// A store that answers the request for review information only when told to.
struct SlowStore : SampleStoreReview {
    // Shared with the test, which later marks it as done or failed while the review manager is
    // still waiting on it.
    const std::shared_ptr<Operation> request = std::make_shared<Operation>();

    std::shared_ptr<const Operation> RequestReviewInfo() override { return request; }
};

// The preference keys under which earlier answers are kept. Open sets or deletes all of them
// together.
const char* const storedAnswers[] = {"UserConsent", "CcpaConsent", "RemoveAds"};

class ADManagerTest : public testing::Test {
protected:
    /// Opens a scene with the consent window, whose manager has that debug switch, on a network that has or hasn't an
    /// answer from before.
    void Open(bool isAnswered, bool isDebug = false) {
        // The old game must end before the next one is built, because a test may call Open several
        // times. The new network and the zeroed counter keep earlier calls out of the results.
        player.reset();
        network = std::make_shared<WatchedNetwork>();
        completions = 0;
        player.emplace(InBareScene([this, isAnswered, isDebug](SceneObject& root) {
            Services::Current().Provide<AdNetwork>(network);
            Services::Current().Provide<StoreReview>(std::make_shared<SampleStoreReview>());
            // Deleting first gives the same starting point whatever an earlier Open or test has
            // stored.
            for (const char* key : storedAnswers) Service<Preferences>().Delete(key);
            if (isAnswered) {
                for (const char* key : storedAnswers) Service<Preferences>().Set(key, "0");
            }
            AddAdManager(root);
            // The switch has to be set while the scene is being built, since the manager acts on
            // it at its start by deleting the stored answers.
            root.GetInChildren<ADManager>()->isDebug = isDebug;
        }));
        // Counts how often the manager reports that its set-up is complete.
        ads().Subscribe(ads().onSettingComplate, [this] { ++completions; });
    }
    // Looked up at each use, because every Open brings a new manager and a kept reference would
    // dangle.
    ADManager& ads() { return *ADManager::Instance(); }
    // The order is question, random, personalised, and the expected lists in the language test
    // follow it.
    std::vector<std::string> Words() {
        return {player->Text("adSettingWindow/infoLabel"), player->Text("adRandomSettingButton"),
                player->Text("adPersonalizedSettingButton")};
    }

    std::shared_ptr<WatchedNetwork> network = std::make_shared<WatchedNetwork>();
    std::optional<Player> player;
    int completions = 0;
};

TEST_F(ADManagerTest, TheConsentIsAskedUntilAnsweredAndEachCheckStartsTheAdsOnce) {
    for (const bool personalised : {true, false}) {
        Open(false);
        EXPECT_FALSE(player->IsShown("adSettingWindow"));
        ads().InitADCheck();
        player->Frames(1);
        // Until the question is answered, the network mustn't be started and no video counts as
        // ready.
        EXPECT_TRUE(network->starts.empty());
        EXPECT_FALSE(ads().ReadyRewardVideo());
        player->Press(personalised ? "adPersonalizedSettingButton" : "adRandomSettingButton");
        EXPECT_FALSE(player->IsShown("adSettingWindow"));
        EXPECT_EQ(network->consents, std::vector{personalised});
        EXPECT_EQ(network->starts, std::vector{false});
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(ads().ReadyRewardVideo());

        // A later start, as after a restart.
        ads().InitADCheck();
        player->Frames(1);
        EXPECT_FALSE(player->IsShown("adSettingWindow"));
        EXPECT_EQ(network->starts.size(), 2u);
        EXPECT_EQ(completions, 2);
        EXPECT_EQ(network->consents.size(), 1u);
    }
}

TEST_F(ADManagerTest, TheWindowSpeaksJapaneseOnlyAfterALanguageMessageSaysSo) {
    const std::vector<std::string> japanese{
        "アプリ内のランダムな広告と、自分に関連した広告のどちらをお好みですか？ランダムを選択した場合、パーソナライズ"
        "されたデータは収集されません。パーソナルを選択した場合、収集されたすべてのデータは、ユーザーに関連する広告を"
        "配信するためにのみ使用されます。",
        "ランダム", "パーソナライズ"};
    const std::vector<std::string> other{"选择你的游戏风格", "随机的", "个性化"};
    Open(false);
    ads().InitADCheck();
    player->Frames(1);
    // No language message has been sent yet, so the window shows its other wording.
    EXPECT_EQ(Words(), other);
    // Going to Japanese, away and back shows that the words follow each message and don't stick
    // after the first.
    for (const int language : {language::japanese, language::english, language::japanese}) {
        VQJSaveDataMaanger::Instance()->UpdateLang(language);
        player->Frames(1);
        EXPECT_EQ(Words(), language == language::japanese ? japanese : other) << language;
    }
}

TEST_F(ADManagerTest, TheDebugSwitchForgetsTheAnswerAndCountsAVideoAsReady) {
    Open(true, true);
    for (const char* key : storedAnswers) EXPECT_EQ(Service<Preferences>().Get(key), "") << key;
    // The network itself has no video, so the manager's yes comes from the debug switch alone.
    EXPECT_FALSE(network->IsRewardedVideoReady());
    EXPECT_TRUE(ads().ReadyRewardVideo());
    ads().InitADCheck();
    player->Frames(1);
    player->Press("adRandomSettingButton");
    // The debug switch is also handed on to the network when it starts.
    EXPECT_EQ(network->starts, std::vector{true});

    Open(true);
    EXPECT_EQ(Service<Preferences>().Get("UserConsent"), "0");
    EXPECT_FALSE(ads().ReadyRewardVideo());
    ads().InitADCheck();
    // With stored answers and no debug switch, the start needs neither a press nor a frame.
    EXPECT_EQ(network->starts, std::vector{false});
}

TEST_F(ADManagerTest, HidingTheBannerAtTheTopHidesTheOneAtTheBottom) {
    Open(true);
    ads().InitADCheck();
    ADManager::ShowBanner(BannerPosition::Bottom, BannerType::Adaptive);
    player->Frames(1);
    ASSERT_TRUE(player->IsShown("SampleBanner"));
    // The position given here differs from the one shown, and the banner goes all the same.
    // Callers can't use it to hide one of two banners.
    ADManager::HideBanner(BannerPosition::Top);
    player->Frames(1);
    EXPECT_FALSE(player->IsShown("SampleBanner"));
    EXPECT_FALSE(network->IsBannerOnScreen());
}

TEST_F(ADManagerTest, TheReviewManagerMakesItselfOnceAndOutlivesItsScene) {
    Open(true);
    // Nothing in the scene holds the manager until Instance is first called, which creates it.
    EXPECT_FALSE(Service<Scene>().Root().GetInChildren<ReviewManager>());
    const Ref<ReviewManager> review = ReviewManager::Instance();
    ASSERT_TRUE(review);
    EXPECT_EQ(review->Object().name, "ReviewManager");
    EXPECT_EQ(ReviewManager::Instance(), review.Get());

    Service<SceneLoader>().Register("Next", {.build = [](SceneObject&) {}});
    // Loading another scene destroys the objects of the old one. The manager must survive this and
    // must not be created a second time.
    Service<SceneLoader>().LoadNow("Next");
    player->Frames(1);
    ASSERT_TRUE(review);
    EXPECT_EQ(ReviewManager::Instance(), review.Get());
    EXPECT_EQ(Service<Scene>().Root().GetAllInChildren<ReviewManager>().size(), 1u);
    // The survivor must still work in the new scene, not merely exist.
    review->RequestReview();
    player->Frames(2);
    EXPECT_TRUE(player->CanPress("SampleReview/closeButton"));
}

TEST_F(ADManagerTest, TheReviewDialogWaitsForTheStoresAnswerAndNeverFollowsAFailure) {
    for (const bool fails : {false, true}) {
        Open(true);
        const auto store = std::make_shared<SlowStore>();
        // Replaces the sample store that Open provided, before the request is made.
        Services::Current().Provide<StoreReview>(store);
        ReviewManager::Instance()->RequestReview();
        // Several frames pass without an answer, and the dialog must stay away for as long as the
        // store is silent.
        player->Frames(3);
        EXPECT_FALSE(player->IsShown("SampleReview/closeButton")) << fails;
        store->request->failed = fails;
        store->request->isDone = true;
        player->Frames(3);
        // The finished request leads to the dialog only if it didn't fail.
        EXPECT_EQ(player->CanPress("SampleReview/closeButton"), !fails) << fails;
    }
}

}  // namespace
