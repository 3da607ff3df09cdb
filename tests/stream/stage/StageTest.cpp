/*
 * Checks the life gauge of a stage and the formulas that turn life into money. The fixture's scene
 * holds only the formulas, and the gauge is a plain member that tests load with a stage and a
 * stored life, then damage. Its events reach listeners through subscriptions on the formulas
 * object, and the order of those subscriptions shows in the results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "platform/reactive/Broker.h"
#include "stream/stage/IncrementGameManager.h"
#include "stream/stage/LevelData.h"
#include "support/BareScene.h"

namespace {

class Stage : public testing::Test {
protected:
    Player player = InBareScene([](SceneObject& root) { root.AddChild("formulas").Add<IncrementGameManager>(); });
    IncrementGameManager& formulas = *IncrementGameManager::Instance();
    LevelData gauge;
};

TEST_F(Stage, GaugesAndTheirPayGrowByLevel) {
    // Ten stages share a level, and the tenth has ten times the life: 26 at stage 11, 260 at stage
    // 20. Pay is a fifteenth of the life, rounded up: 26 / 15 is 1.73, so 2.
    constexpr double cases[][3] = {{0, 10, 1},  {9, 10, 1},    {10, 100, 7},     {11, 26, 2},   {20, 260, 18},
                                   {21, 45, 3}, {30, 450, 30}, {100, 6070, 405}, {101, 901, 61}};
    for (const auto& [stage, life, money] : cases) {
        gauge.LoadData(stage, 0);
        EXPECT_EQ(gauge.currentLife, life) << stage;
        EXPECT_EQ(formulas.GetMoney(gauge.maxLife), money) << stage;
    }
    EXPECT_EQ(formulas.GetStreamerLife(0), 200);
    EXPECT_EQ(formulas.GetStreamerLife(2), 510);
}

TEST_F(Stage, AGaugeIsFiniteAtAnyStageAndNoStoredLifeOutlastsIt) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    int completions = 0;
    formulas.Subscribe(gauge.onComplate, [&completions](const LevelData&) { ++completions; });
    for (const double stage : {16200.0, 16209.0, 16210.0, 1e6, 9007199254740991.0, 1e308, inf, nan}) {
        // A stored life of 0 stands for a full gauge, and one above the maximum is cut down to it.
        for (const double stored : {0.0, 1e308, inf}) {
            SCOPED_TRACE(fmt::format("stage {}, stored life {}", stage, stored));
            gauge.LoadData(stage, stored);
            EXPECT_TRUE(std::isfinite(gauge.maxLife) && gauge.maxLife > 0) << gauge.maxLife;
            EXPECT_LE(gauge.currentLife, gauge.maxLife);
            // Damage equal to the maximum has to finish the gauge in one hit, whatever life was
            // stored.
            gauge.Damage(gauge.maxLife);
            EXPECT_EQ(completions, 1);
            completions = 0;
        }
        EXPECT_TRUE(std::isfinite(formulas.GetStreamerLife(formulas.GetLevel(stage))));
    }
}

TEST_F(Stage, RandomPaymentsCoverTheirRanges) {
    std::set<double> boss;
    std::set<double> critical;
    int criticals = 0;
    for (int i = 0; i < 5000; ++i) {
        boss.insert(formulas.GetMoneyBoss(26));
        critical.insert(formulas.GetMoneyCritical(26));
        criticals += formulas.IsCritical();
    }
    // A gauge of 26 normally pays 2. With 5000 draws over so few values, each end of both ranges
    // is practically certain to turn up.
    EXPECT_EQ(boss, (std::set<double>{9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(critical, (std::set<double>{2, 3, 4, 5, 6, 7, 8, 9}));
    // One in five of 5000 is 1000; 90 is a little over three standard deviations of about 28.
    EXPECT_NEAR(criticals, 1000, 90);
}

TEST_F(Stage, AnOversizedHitCompletesOnceAndItsListenersSeeTheNextGauge) {
    std::string heard;
    const auto note = [&heard](const char* who) {
        return [&heard, who](const LevelData& x) {
            heard += fmt::format("{} {} {}; ", who, x.currentLife, x.IsLevelUp());
        };
    };
    formulas.Subscribe(gauge.onDamage, note("damage"));
    formulas.Subscribe(Broker::Of<LevelData>(), note("broker"));
    formulas.Subscribe(gauge.onComplate, note("complete"));
    // Subscribed after the noting listener, so that one still sees the empty gauge before this
    // refills it.
    formulas.Subscribe(gauge.onComplate, [this](const LevelData&) { gauge.Init(10); });
    gauge.LoadData(10, 3);
    gauge.Damage(1e9);
    gauge.Damage(0);
    // The excess hit stops at 0 and completes first. The refill to 26 happens inside that event,
    // so the broker and damage listeners already see the new gauge. The empty second hit reports
    // the same life with the level-up flag cleared.
    EXPECT_EQ(heard, "complete 0 true; broker 26 true; damage 26 true; broker 26 false; damage 26 false; ");
}

}  // namespace
