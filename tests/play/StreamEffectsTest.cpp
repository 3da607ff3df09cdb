/*
 * Checks what the stream lets the player hear and see: sounds, rising numbers, bursts, pop-ups and
 * particle effects. Each test loads a prepared save, acts through taps, button presses or the
 * game's managers, and then reads the sounds, labels and scene objects that result. Sounds are
 * handed over once, so a second reading holds just those played since the first. Effects fade with
 * game time, which makes the waits between the steps part of what is tested.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "career/battle/BattleManager.h"
#include "foundation/scenes/GameDirector.h"
#include "foundation/text/DoubleExtensions.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "platform/services/Screen.h"
#include "stream/GameManager.h"
#include "stream/effects/EventManager.h"
#include "stream/effects/ScoreTextManager.h"
#include "stream/wallets/BankManager.h"
#include "stream/wallets/ViewManager.h"
#include "support/Career.h"
#include "support/Veteran.h"

namespace {

using testing::Contains;
using testing::Not;

// Fewer frames a second make the long battles cheaper to play through.
const PlayerOptions quick{.fps = 20};

// Looked up afresh on each call, so a loop that builds several players never keeps the controller
// of an earlier one.
GameManager& Controller() {
    return *GameDirector::Instance()->gm;
}

TEST(StreamEffects, OnlyAMilestoneSoundsItsFanfare) {
    Player player = Veteran();
    // 99 views stay one short of the milestone at 100; the single view added later reaches it.
    ViewManager::Instance()->AddView(99);
    player.Frames(2);
    EXPECT_THAT(player.Sounds(), Not(Contains("EventSE")));
    ViewManager::Instance()->AddView(1);
    player.Frames(2);
    EXPECT_THAT(player.Sounds(), Contains("EventSE"));
}

TEST(StreamEffects, EveryTapClicksAndEveryCommentChimes) {
    // Taps that fill a gauge in a few bring comments faster than a chime lasts.
    Player player = Veteran({.edit = [](VQJSaveData& data) { data.itemDataTap = {{0, 16}}; }});
    player.Tap({270, 400});
    std::vector<std::string> sounds = player.Sounds();
    EXPECT_THAT(sounds, Contains("ClickSE"));
    EXPECT_THAT(sounds, Not(Contains("MessageSE")));
    const double firstStage = player.Save().playerData.currentStage;
    int taps = 1;
    // The limit of 200 taps ends the loop if stages stop completing, and the checks below then
    // fail instead of the test hanging.
    for (; taps < 200 && player.Save().playerData.currentStage < firstStage + 3; ++taps) player.Tap({270, 400});
    sounds = player.Sounds();
    // A completed stage ends either in a comment or in a level-up, so the comments are the stages
    // gained less the level-up sounds: three stages with one level-up leave two comments.
    const auto comments = static_cast<std::ptrdiff_t>(player.Save().playerData.currentStage - firstStage) -
                          std::ranges::count(sounds, "LevelUpSE");
    EXPECT_GE(comments, 2);
    EXPECT_EQ(std::ranges::count(sounds, "MessageSE"), comments);
    // The first tap's click was taken by the earlier reading of the sounds, hence one less than
    // the taps made.
    EXPECT_EQ(std::ranges::count(sounds, "ClickSE"), taps - 1);
}

TEST(StreamEffects, ATapThatPaysShowsTheMoneyAsASecondNumberAndBurstsAtTheFinger) {
    // Money comes with income on top of the tap, so the two numbers differ.
    Player player = Veteran({.money = 25, .currentStage = 500, .edit = [](VQJSaveData& data) {
                                 data.itemData.push_back({1, 2});
                             }});
    // Despite its name this call takes the 25 away. The wallet must be empty for the loop to run
    // at all, and what it holds afterwards is then the payment of a single tap, which the number
    // on screen must match.
    BankManager::Instance()->GainMoney(25);
    for (int tap = 0; tap < 200 && BankManager::Instance()->Money() == 0; ++tap) player.Tap({120, 700});
    ASSERT_GT(BankManager::Instance()->Money(), 0);
    const std::string money = "+" + ToReadableString(BankManager::Instance()->Money());
    EXPECT_NE(money, "+1");
    EXPECT_THAT(player.Texts("ScoreTextUI/label"), Contains(money));

    for (const Vec2 finger : {Vec2{120, 700}, Vec2{420, 300}}) {
        // Gives the previous burst time to end, so that the one found next belongs to this tap.
        player.Wait(3);
        player.Tap(finger);
        const SceneObject* burst = Service<Scene>().Root().Find("tapBurst");
        ASSERT_TRUE(burst && burst->IsActive());
        const Vec3 seen = Camera::Main()->WorldToScreenPoint(burst->Position());
        EXPECT_NEAR(seen.x, finger.x, 2);
        // Fingers are measured from the top of the screen but the camera's points from the bottom,
        // so a finger at 300 must be seen at the height less 300.
        EXPECT_NEAR(seen.y, Service<Screen>().height - finger.y, 2);
    }
}

TEST(StreamEffects, ABossStageShowersMoneyAndItsLevelUpLikeASkillsPopUpFadesByItself) {
    // Stage 300 is a boss stage, and with a life of 1 left a single tap both completes it and
    // raises the level.
    Player player =
        Veteran({.currentStage = 300, .edit = [](VQJSaveData& data) { data.playerData.gazeCurrentLife = 1; }});
    player.Tap({270, 400});
    EXPECT_TRUE(EventManager::Instance()->moneyEffect->IsPlaying());
    player.Press("SkilButton2/button");
    player.Wait(1);
    EXPECT_TRUE(player.Sees("升级！"));
    EXPECT_TRUE(player.Sees("技能激活！"));
    player.Wait(3);
    EXPECT_FALSE(player.Sees("升级！"));
    EXPECT_FALSE(player.Sees("技能激活！"));
}

TEST(StreamEffects, ASkillSetsOffTheFeverWhichIsHiddenUntilThen) {
    Player player = Veteran({.currentStage = 501});
    // at() throws on an empty list, so a missing effect fails the test here rather than reading
    // out of bounds.
    ParticleSystem& fever = *EventManager::Instance()->feverEffect.at(0);
    EXPECT_FALSE(fever.Object().IsActive());
    player.Press("SkilButton2/button");
    EXPECT_TRUE(fever.Object().IsActive());
    EXPECT_TRUE(fever.IsPlaying());
}

TEST(StreamEffects, AWinAnnouncesTheNewPlaceAndTheEndOfABattleClearsWhatStillFlies) {
    // The battle is ended both ways, since a win and a surrender must each clear the screen; just
    // the win may announce a new rank.
    for (const bool wins : {true, false}) {
        Player player = Veteran({.money = 1e130,
                                 .currentStage = 7000,
                                 .currentRank = 20,
                                 .edit =
                                     [wins](VQJSaveData& save) {
                                         if (wins) save.itemData.push_back({63, 100000});
                                     }},
                                quick);
        StartBattle(player);
        EXPECT_TRUE(player.Sees("轻拍"));
        // The winner's item makes the taps strong enough to win, and they go on until the area no
        // longer takes them; the loser simply gives up.
        if (wins) {
            while (player.CanPress("tapAreaBattle")) player.Press("tapAreaBattle");
        } else {
            player.Press("giveupButton");
        }
        // A number is still rising from every frame until the battle is over.
        player.WaitUntil([&] {
            // The mode is tested before a number is created. The other way round, the last call
            // would add a number after the battle had cleared them, and the count below could not
            // be 0.
            if (Controller().mode == GAME_MODE::NOMAL) return true;
            ScoreTextManager::Instance()->Create(270, 400, "1", false);
            return false;
        });
        // Numbers were created right up to the end, too recently to have finished rising, so a
        // count of 0 means that they were cleared and did not just run out.
        EXPECT_EQ(ScoreTextManager::Instance()->createCount, 0) << wins;
        EXPECT_FALSE(player.IsShown("ScoreTextUI/label")) << wins;
        EXPECT_FALSE(player.Sees("轻拍")) << wins;

        EXPECT_EQ(player.Sees("排名上升"), wins);
        player.Wait(3);
        EXPECT_FALSE(player.Sees("排名上升")) << "it fades by itself";
    }
}

}  // namespace
