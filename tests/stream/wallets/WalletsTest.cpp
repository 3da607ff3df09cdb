/*
 * Checks how the money, diamond and view counters clamp their amounts and when they publish them.
 * The Controller loads the bank and listens, and the Settle in the fixture's constructor runs its
 * Start, so a test begins with 10 in the bank. Changes are made directly on the managers, and
 * Frames then lets them publish.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>

#include "platform/scene/Engine.h"
#include "stream/wallets/BankManager.h"
#include "stream/wallets/PremiumBankManager.h"
#include "stream/wallets/ViewManager.h"

namespace {

using testing::ElementsAre;

/// Loads the wallet and listens, as a scene's controller does.
struct Controller : Component {
    std::vector<double> heard;

    Controller() { startOrder = StartOrder::Controller; }
    void Start() override {
        BankManager::Instance()->LoadData(10, 10);
        Subscribe(BankManager::Instance()->moneyUpdateEvent, [this](double money) { heard.push_back(money); });
    }
};

struct Wallets : testing::Test {
    Engine engine;
    SceneObject& root = Service<Scene>().Root().AddChild("scene");
    BankManager& bank = root.Add<BankManager>();
    PremiumBankManager& diamonds = root.Add<PremiumBankManager>();
    ViewManager& views = root.Add<ViewManager>();
    std::vector<double>& heard = root.Add<Controller>().heard;

    Wallets() { Service<Scene>().Settle(); }
    void Frames(int count) {
        while (count-- > 0) engine.Frame(0.02);
    }
};

TEST_F(Wallets, TheLoadedAmountIsPublishedAndThenOneValueToAFrame) {
    bank.AddMoney(5);
    bank.GainMoney(3);
    Frames(3);
    // AddMoney adds and GainMoney takes away: 10 + 5 - 3 is 12. The 15 in between is never heard
    // because both calls fall in one frame, while the total counts only what was added.
    EXPECT_THAT(heard, ElementsAre(10, 12));
    EXPECT_EQ(bank.TotalMoney(), 15);
}

TEST_F(Wallets, AClampedAmountIsPublishedTwiceAndThenRests) {
    for (const auto& [set, clamped] : {std::pair<double, double>{-6, 0}, {INFINITY, DBL_MAX}, {NAN, 0}}) {
        heard.clear();
        bank.SetValue(set, 0);
        views.SetValue(set);
        Frames(5);
        // Five frames pass but only two values arrive, so a clamped amount does not keep
        // publishing itself.
        EXPECT_THAT(heard, ElementsAre(clamped, clamped)) << set;
        EXPECT_EQ(views.View(), clamped);
    }
}

// The amount already sits at its limit after the first round, so this shows that an unchanged
// result does not keep the later excess from being clamped.
TEST_F(Wallets, TheSameExcessInFrameAfterFrameIsClampedEachTime) {
    for (int frame = 0; frame < 3; ++frame) {
        bank.AddMoney(INFINITY);
        views.AddView(INFINITY);
        diamonds.GainMoney(5);
        Frames(1);
        EXPECT_EQ(bank.Money(), DBL_MAX);
        EXPECT_EQ(bank.TotalMoney(), DBL_MAX);
        EXPECT_EQ(views.View(), DBL_MAX);
        EXPECT_EQ(diamonds.Money(), 0);
    }
}

TEST_F(Wallets, DiamondsNeverWrapAround) {
    diamonds.LoadData(INT_MAX);
    diamonds.AddMoney(1);
    EXPECT_EQ(diamonds.Money(), INT_MAX);
    diamonds.LoadData(INT_MIN);
    // INT_MIN - 1 does not fit in an int. After a frame the negative balance has become 0.
    diamonds.GainMoney(1);
    Frames(1);
    EXPECT_EQ(diamonds.Money(), 0);
    diamonds.AddMoney(30);
    EXPECT_TRUE(diamonds.IsMoneyEnough(30));
    // The price is compared with its fraction; cut to a whole number, 30.5 would pass as 30.
    EXPECT_FALSE(diamonds.IsMoneyEnough(30.5));
}

}  // namespace
