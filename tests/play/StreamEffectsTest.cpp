#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "career/battle/BattleManager.h"
#include "foundation/scenes/GameDirector.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "stream/GameManager.h"
#include "stream/effects/EventManager.h"
#include "stream/effects/ScoreTextManager.h"
#include "stream/wallets/ViewManager.h"
#include "support/Career.h"
#include "support/Veteran.h"

namespace {

using testing::Contains;
using testing::Not;

const PlayerOptions quick{.fps = 20};

GameManager& Controller() {
    return *GameDirector::Instance()->gm;
}

TEST(StreamEffects, OnlyAMilestoneSoundsItsFanfare) {
    Player player = Veteran();
    ViewManager::Instance()->AddView(99);
    player.Frames(2);
    EXPECT_THAT(player.Sounds(), Not(Contains("EventSE")));
    ViewManager::Instance()->AddView(1);
    player.Frames(2);
    EXPECT_THAT(player.Sounds(), Contains("EventSE"));
}

TEST(StreamEffects, ASkillSetsOffTheFeverWhichIsHiddenUntilThen) {
    Player player = Veteran({.currentStage = 501});
    ParticleSystem& fever = *EventManager::Instance()->feverEffect.at(0);
    EXPECT_FALSE(fever.Object().IsActive());
    player.Press("SkilButton2/button");
    EXPECT_TRUE(fever.Object().IsActive());
    EXPECT_TRUE(fever.IsPlaying());
}

TEST(StreamEffects, AWinAnnouncesTheNewPlaceAndTheEndOfABattleClearsWhatStillFlies) {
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
        if (wins) {
            while (player.CanPress("tapAreaBattle")) player.Press("tapAreaBattle");
        } else {
            player.Press("giveupButton");
        }
        // A number is still rising from every frame until the battle is over.
        player.WaitUntil([&] {
            if (Controller().mode == GAME_MODE::NOMAL) return true;
            ScoreTextManager::Instance()->Create(270, 400, "1", false);
            return false;
        });
        EXPECT_EQ(ScoreTextManager::Instance()->createCount, 0) << wins;
        EXPECT_FALSE(player.IsShown("ScoreTextUI/label")) << wins;

        EXPECT_EQ(player.Sees("排名上升"), wins);
        player.Wait(3);
        EXPECT_FALSE(player.Sees("排名上升")) << "it fades by itself";
    }
}

}  // namespace
