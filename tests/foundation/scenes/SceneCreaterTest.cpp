/*
 * Builds small scenes in code, advances them with a player and reads the result back from objects,
 * the log and return values. InBareScene passes the scene root to a callback that fills it, while
 * Veteran supplies the player for the test that switches the GameDirector. Nothing is awaited in
 * real time: the frame, skip and wait calls on the player move the clock.
 */
#include "foundation/scenes/SceneCreater.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/scenes/NotDestroy.h"
#include "foundation/scenes/dev/DebugOnlyView.h"
#include "foundation/scenes/dev/DebugTimeCount.h"
#include "foundation/scenes/dev/InputButtonProbe.h"
#include "foundation/scenes/dev/List.h"
#include "foundation/scenes/dev/ScoreManager.h"
#include "platform/physics/Physics.h"
#include "stream/GameModeChangePos.h"
#include "stream/effects/ScoreTextUIPool.h"
#include "stream/effects/ShowItemEffect.h"
#include "stream/items/ItemCoinManager.h"
#include "support/BareScene.h"
#include "support/Veteran.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

TEST(SceneCreater, PlacesOneEntryAFrameAndThenReports) {
    const ObjectTemplate crate("crate", [](SceneObject& object) { object.Add<PhysicsBody>(); });
    Player player = InBareScene([&](SceneObject& root) {
        auto& creater = root.AddChild("creater").Add<SceneCreater>();
        creater.isDebug = true;
        creater.AddData(crate, {.instanceID = 1, .template_ = crate});
        creater.AddData(crate, {.instanceID = 2, .template_ = crate, .localPostion = {1, 2, 3}});
    });
    SceneObject& root = Service<Scene>().Root();
    // The first entry is already in place when InBareScene returns. The number in the name counts
    // from 0 in the order of adding and is not the instanceID, which is 1 here.
    EXPECT_TRUE(root.Find("0_crate")->Get<PhysicsBody>()->isKinematic);
    EXPECT_FALSE(root.Find("1_crate"));
    player.Frames(1);
    EXPECT_EQ(root.Find("1_crate")->Position(), Vec3(1, 2, 3));
    // Placing the last entry and reporting are separate steps: this frame creates 1_crate silently
    // and the message follows one frame later.
    EXPECT_THAT(player.Log(), testing::Not(Contains("配置完了")));
    player.Frames(1);
    EXPECT_THAT(player.Log(), Contains("配置完了"));
}

TEST(SceneCreater, AnEmptyListReportsAtOnce) {
    Player player = InBareScene([](SceneObject& root) { root.AddChild("creater").Add<SceneCreater>(); });
    EXPECT_THAT(player.Log(), Contains("配置完了"));
}

TEST(SceneComponents, FollowTheDebugSwitchAndTheMode) {
    Player player = Veteran();
    SceneObject& debugView = Service<Scene>().Root().AddChild("debug").Add<DebugOnlyView>().Object();
    auto& mover = Service<Scene>().Root().AddChild("mover").Add<GameModeChangePos>();
    mover.changePos = Vec3(5);
    player.Frames(1);
    EXPECT_FALSE(debugView.IsActive());
    // Switched on after the view has gone inactive, so the next frame has to bring it back from
    // that state.
    GameDirector::Instance()->isDebug = true;
    GameDirector::Instance()->gm->mode = GAME_MODE::BATTLE;
    player.Frames(1);
    EXPECT_TRUE(debugView.IsActive());
    EXPECT_EQ(mover.Object().Position(), Vec3(5));
}

TEST(DevelopmentAids, AFullListLosesOneElementAndTheStopwatchDropsItsMinutes) {
    std::vector list{1, 2, 3, 4};
    // Four elements already exceed the limit of 3, yet just one leaves the front before 5 joins
    // the back, so the size stays 4.
    EXPECT_THAT(List::ExtrudedAdd(list, 5, 3), ElementsAre(2, 3, 4, 5));
    list.clear();
    // With nothing to remove, even a limit of 0 lets the new element in.
    EXPECT_THAT(List::ExtrudedAdd(list, 1, 0), ElementsAre(1));

    Player player = InBareScene([](SceneObject& root) { root.AddChild("stopwatch").Add<DebugTimeCount>(); });
    DebugTimeCount::Instance()->StartTime();
    player.Skip(125.5);
    // 125.5 seconds are 2 minutes and 5.5 seconds; the minutes are dropped and the fraction is
    // cut, not rounded, which leaves 5.
    EXPECT_EQ(DebugTimeCount::Instance()->StopTime(), 5);
}

TEST(SceneComponents, AKeptObjectOutlivesItsSceneAndAPopInEndsAtFullSize) {
    Player player =
        InBareScene([](SceneObject& root) { root.AddChild("kept").Add<NotDestroy>().Object().Add<ShowItemEffect>(); });
    Service<Scene>().Replace("Next", [](SceneObject&) {});
    // The root is fetched again after Replace, so the lookup runs in the new scene.
    const Ref<SceneObject> kept = Service<Scene>().Root().Find("kept");
    kept->Get<ShowItemEffect>()->Show();
    // Show collapses the scale at once, before any time passes.
    EXPECT_EQ(kept->localScale, Vec3(0));
    player.Wait(0.5);
    EXPECT_EQ(kept->localScale, Vec3(1));
}

}  // namespace
