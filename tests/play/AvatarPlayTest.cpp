/*
 * Plays the game with a prepared save and checks what the avatar shows: idle, blink and tap
 * reactions, the look that is worn, its move into battle and its hair physics. The helpers read
 * the state from the managers on each call, so they can be used inside WaitUntil while the game
 * runs on.
 */
#include <gtest/gtest.h>

#include "content/characters/CharacterAssets.h"
#include "foundation/scenes/GameDirector.h"
#include "platform/animation/SpringBone.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "stream/GameManager.h"
#include "stream/avatar/AnimationManager.h"
#include "stream/avatar/CustomPlayerManager.h"
#include "stream/avatar/StreamerDataMaster.h"
#include "stream/avatar/StreamerUnit.h"
#include "support/Veteran.h"

namespace {

const StreamerDataRow& Worn() {
    return *CustomPlayerManager::Instance()->currentData;
}

bool Shows(const AnimationDataRowPtr& row) {
    return AnimationManager::Instance()->IsSameAnimationPlayed(row);
}

// Shapes are looked up by name, and 100 is a fully formed one.
float WeightOf(const Performer& performer, const char* shape) {
    return performer.faceMesh->BlendShapeWeight(performer.faceMesh->BlendShapeIndex(shape));
}

}  // namespace

TEST(AvatarPlay, SheIdlesBlinksAnswersATapAndSettlesAgain) {
    Player player = Veteran();
    player.WaitUntil([] { return WeightOf(*AnimationManager::Instance(), "blink") == 100; }, 5);
    ASSERT_TRUE(Shows(Worn().baseIdle));

    player.Press("tapArea");
    player.WaitUntil([] { return Shows(Worn().baseAction); }, 0.3);
    player.Wait(0.25);
    EXPECT_EQ(WeightOf(*AnimationManager::Instance(), "smile"), 100);
    const AnimSyncEffectData& cue = Worn().baseAction->animSyncEffectList.at(0);
    // The effect in the scene is found by the name of the one that the cue refers to.
    const SceneObject* effect = Service<Scene>().Root().Find(cue.animSyncEffect.Name());
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->Get<ParticleSystem>()->IsAlive());
    EXPECT_LT(glm::distance(effect->Position(), GameDirector::Instance()->gm->playerObject->Position() + cue.offset),
              1e-4);

    player.WaitUntil([] { return Shows(Worn().baseIdle); }, 1);
}

TEST(AvatarPlay, ASavedSkinIsWornAfterARestartAndAnUnknownOneIsTheDefaultLook) {
    // Only 50 has a look of its own here. 0, -2 and 51 must all fall back to the default instead
    // of leaving her without a model.
    for (const auto& [skinID, look] : {std::pair{50, "aurora"}, {0, "poppy"}, {-2, "poppy"}, {51, "poppy"}}) {
        Player player = Veteran({.skinID = skinID});
        // The restart makes the look come from the stored save and not from what is still in
        // memory.
        player.Restart();
        player.PressStart();
        player.Wait(1);
        EXPECT_EQ(GameDirector::Instance()->gm->playerObject->name, look);
        // Exactly one unit, so no earlier look is left standing in the scene.
        EXPECT_EQ(Service<Scene>().Root().GetAllInChildren<StreamerUnit>().size(), 1u);
        player.Press("tapArea");
        player.WaitUntil([] { return Shows(Worn().baseAction); }, 0.3);
    }
}

TEST(AvatarPlay, ABattleMovesTheAvatarAFrameLaterAndLetsARivalPullFaces) {
    Player player = Veteran();
    player.Wait(1);
    const CustomPlayerManager& avatars = *CustomPlayerManager::Instance();
    GameDirector::Instance()->gm->mode = GAME_MODE::BATTLE;
    player.Frames(1);
    // After the first frame in battle mode she is still under her usual root. The move shows only
    // after the second, so code that needs her battle position has to wait for it.
    EXPECT_EQ(avatars.currentPlayer->Parent(), avatars.nomalRoot.Get());
    player.Frames(1);
    EXPECT_EQ(avatars.currentPlayer->Position(), avatars.battleRoot->Position());

    // Works on a clone of the row, with a model of its own beside the player's avatar.
    const StreamerDataRowPtr rival = Service<CharacterAssets>().rivals.front()->Clone();
    StreamerUnit& unit = *rival->streamerModel.Instantiate().Get<StreamerUnit>();
    unit.PlayAnim(rival->battleLose, false);
    player.Wait(8);
    EXPECT_EQ(WeightOf(unit, "cry"), 100);
}

TEST(AvatarPlay, ANewLookTakesTheHairSettingAtOnce) {
    for (const int physics : {0, 1}) {
        Player player = Veteran({.edit = [physics](VQJSaveData& save) { save.systemData.physics = physics; }});
        CustomPlayerManager::Instance()->CreatePlayer(FindStreamer(50));
        const SpringBone* hair = GameDirector::Instance()->gm->playerObject->GetInChildren<SpringBone>();
        ASSERT_NE(hair, nullptr);
        // The setting runs against its name: 0 turns the hair physics on and 1 turns it off.
        EXPECT_EQ(hair->IsEnabled(), physics == 0) << physics;
    }
}
