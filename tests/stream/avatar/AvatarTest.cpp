/*
 * Plays animation rows on the avatar and on other models through a simulated player, and checks
 * faces, cues, voices and skin changes as time passes. The fixture builds a scene with the
 * streamer data and the avatar, resets the player and waits a second, so a test starts from a
 * settled avatar. Tests hand a row to the AnimationManager, move the clock with Wait or Frames,
 * then read back clips, blend shape weights and recorded sounds. Timing matters: the waits are
 * chosen to fall just before or after the points where a row fades, ends or fires a cue.
 */
#include <gtest/gtest.h>

#include "career/ladder/StreamerData.h"
#include "content/characters/CharacterAssets.h"
#include "content/characters/Characters.h"
#include "platform/animation/CharacterAnimator.h"
#include "platform/animation/Eyes.h"
#include "platform/animation/LipSync.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Renderer.h"
#include "platform/scripting/WalkingCharacter.h"
#include "stream/avatar/AnimationManager.h"
#include "stream/avatar/CharacterChangeModel.h"
#include "stream/avatar/CustomPlayerManager.h"
#include "stream/avatar/StreamerDataMaster.h"
#include "stream/avatar/StreamerUnit.h"
#include "stream/avatar/dev/BlendShapeList.h"
#include "support/BareScene.h"

namespace {

using Names = std::vector<std::string>;

// The level is a constant 1, so the mouth is fully open while the clip plays; that is what lets a
// test expect a "talk" weight of exactly 100.
SharedClip Voice(std::string name) {
    return std::make_shared<AudioClip>(
        AudioClip{.name = std::move(name), .seconds = 1, .level = [](double) { return 1.f; }});
}

/// A row two seconds long, which ends after one and a half.
AnimationDataRowPtr Action(AnimationDataRow row = {}) {
    // Each call makes its own clip, so rows from two calls can be told apart by clip pointer.
    row.clip = std::make_shared<AnimationClip>(AnimationClip{.length = 2});
    return row.Clone();
}

struct Avatar : testing::Test {
    // Members initialise in the order they are declared, so the scene has to come before the two
    // references below, which dereference the managers it creates.
    Player player = InBareScene([](SceneObject& root) {
        AddStreamerDataMaster(root);
        AddAvatar(root);
    });
    CustomPlayerManager& avatars = *CustomPlayerManager::Instance();
    AnimationManager& animation = *AnimationManager::Instance();

    Avatar() {
        avatars.ResetPlayer();
        player.Wait(1);
    }

    // Reads currentData on each call, so the answer follows a change of skin.
    bool IsIdle() const { return animation.IsSameAnimationPlayed(avatars.currentData->baseIdle); }
    // Looks the shape up by name on the mesh that is worn now, so it needs a model with a face.
    float Weight(const char* shape) const {
        return animation.faceMesh->BlendShapeWeight(animation.faceMesh->BlendShapeIndex(shape));
    }
};

}  // namespace

TEST_F(Avatar, ARowShowsItsFaceAndEndsThreeQuartersThrough) {
    for (const bool loops : {false, true}) {
        // A shape set by hand comes first, to show that the row's own shape replaces it and is not
        // added to it.
        animation.SetCustomShape("cry", 100);
        const auto row = Action({.isLoop = loops, .shape = SHAPE_TYPE::SMILE});
        animation.PlayAnim(row, true, false, false);
        // The row ends at 1.5 seconds, three quarters of 2. This stops just short of that; the
        // next wait reaches 1.6, inside the fade, and the last one 2.0, when the fade is over.
        player.Wait(1.45);
        EXPECT_TRUE(animation.IsSameAnimationPlayed(row));
        EXPECT_EQ(Weight("smile"), 100);
        EXPECT_EQ(Weight("cry"), 0);
        EXPECT_FALSE(animation.eyes->blinks);

        player.Wait(0.15);
        EXPECT_FALSE(IsIdle()) << "still fading";
        player.Wait(0.4);
        // A looping row does not go back to idle, yet it gives up its face and lets the eyes blink
        // again just as the other does.
        EXPECT_EQ(IsIdle(), !loops);
        EXPECT_EQ(Weight("smile"), 0);
        EXPECT_TRUE(animation.eyes->blinks);
    }
}

TEST_F(Avatar, ARowThatIsPlayingKeepsItsTimeAndAnAbsentOneChangesNothing) {
    const auto row = Action();
    animation.PlayAnim(row, true, false, false);
    player.Wait(1);
    animation.PlayAnim(row, true, false, false);
    // A restart would have put the time back near 0. The tolerance allows for the rounding of
    // summed frame times.
    EXPECT_NEAR(animation.tmpAnimState->time, 1, 1e-4);
    animation.PlayAnim(nullptr, true, true, true);
    player.Wait(2);
    // Three seconds have passed since the row began, beyond its end at 1.5, and its clip is still
    // the current one after the null call.
    EXPECT_EQ(animation.GetCurrentClip(), row->clip);
    EXPECT_FALSE(animation.IsSameAnimationPlayed(nullptr));
}

TEST_F(Avatar, CuesFireOncePerPlayAndOnlyAfterTheFade) {
    // Cue times are fractions of the clip: 0.5 of two seconds is heard after 1 second. The cue at
    // 0.9 would be due at 1.8 seconds, after the row has ended at 1.5, so it stays silent, as does
    // the one without a name.
    const auto row = Action({.animSyncAudioList = {{"PopSE", 0}, {"", 0.1f}, {"HitSE", 0.5f}, {"ClapSE", 0.9f}}});
    for (int play = 0; play < 2; ++play) {
        animation.PlayAnim(row, false, false, false);
        player.Wait(0.15);
        // Sounds() gives what was heard since it was last asked. Even a cue at time 0 is held back
        // while the row fades in.
        EXPECT_EQ(player.Sounds(), Names{});
        player.Wait(0.7);
        EXPECT_EQ(player.Sounds(), Names{"PopSE"});
        // A copy taken in mid-play has its cue unmarked, so the second pass of the loop can hear
        // the same cues again.
        EXPECT_FALSE(row->Clone()->animSyncAudioList[0].isPlay);
        player.Wait(2);
        EXPECT_EQ(player.Sounds(), Names{"HitSE"});
    }
}

TEST_F(Avatar, VoicesFollowTheFlagsTheLanguageAndTheSoundSetting) {
    const auto both = Action({.voiceData = {Voice("ja")}, .voiceDataEn = {Voice("en")}});
    struct Case {
        const char* what;
        AnimationDataRowPtr row;
        bool isSpeaking = false, overRide = false, mute = false;
        int lang = language::english, soundSetting = 0;
        Names heard;
        float volume = 1;
    };
    // A missing voice is not replaced by the other language's. Mute beats overRide and starts no
    // clip, whereas the sound setting lets the clip start and only turns its volume to 0.
    for (const Case& c : std::vector<Case>{
             {.what = "English", .row = both, .heard = {"en"}},
             {.what = "Japanese", .row = both, .lang = language::japanese, .heard = {"ja"}},
             {.what = "not cut", .row = both, .isSpeaking = true},
             {.what = "cut", .row = both, .isSpeaking = true, .overRide = true, .heard = {"en"}},
             {.what = "mute wins", .row = both, .overRide = true, .mute = true, .volume = 0},
             {.what = "sound off", .row = both, .soundSetting = 1, .heard = {"en"}, .volume = 0},
             {.what = "no English", .row = Action({.voiceData = {Voice("ja")}})},
             {.what = "no Japanese", .row = Action({.voiceDataEn = {Voice("en")}})},
         }) {
        // Outlasts the row and the voice of the case before, so that only isSpeaking decides
        // whether a voice is already playing.
        player.Wait(3);
        player.Save().systemData.lang = c.lang;
        player.Save().systemData.soundSetting = c.soundSetting;
        if (c.isSpeaking) animation.PlayAnim(both, true, false, false);
        // Empties the record, so the voice that was started just to be interrupted is not counted
        // as heard.
        player.Sounds();
        animation.PlayAnim(c.row, true, c.overRide, c.mute);
        EXPECT_EQ(player.Sounds(), c.heard) << c.what;
        EXPECT_EQ(animation.lipSync->audioSource->Volume(), c.volume) << c.what;
        player.Wait(0.3);
        // The mouth follows a playing clip even at volume 0. In the "not cut" case nothing new is
        // heard, but the earlier voice still moves it.
        EXPECT_EQ(Weight("talk"), c.isSpeaking || !c.heard.empty() ? 100 : 0) << c.what;
    }
    // Switching voices off in the streamer's data silences even a call that may override.
    avatars.currentData->playVoice = false;
    animation.PlayAnim(both, true, true, false);
    EXPECT_EQ(player.Sounds(), Names{});
}

TEST_F(Avatar, AModelWithoutFaceEyesOrLipSyncStillMovesAndSpeaks) {
    const StreamerDataRowPtr bare = avatars.defaultPlayerData->Clone();
    // The model holds nothing but its unit, so the row's CRY shape has no face to go to and must
    // be skipped without stopping the voice.
    bare->streamerModel = {"bare", [](SceneObject& root) { root.Add<StreamerUnit>().Init(); }};
    avatars.CreatePlayer(bare);
    const auto row = Action({.shape = SHAPE_TYPE::CRY, .voiceData = {Voice("ja")}, .voiceDataEn = {Voice("en")}});
    animation.PlayAnim(row, true, false, false);
    EXPECT_TRUE(animation.voiceAudio->IsPlaying());
    EXPECT_EQ(animation.GetBlendShapeIndex(nullptr, "cry"), "");
    player.Wait(2);
    EXPECT_TRUE(IsIdle());
}

// A skin that never reached its own idle would never answer a tap.
TEST_F(Avatar, EverySkinReplacesTheLastAndSettlesIntoItsOwnIdle) {
    for (const StreamerDataRowPtr& rival : Service<CharacterAssets>().rivals) {
        const Ref<SceneObject> last = avatars.currentPlayer;
        avatars.LoadData(rival->streamerID);
        player.Wait(0.6);
        // The Ref turns false once its object is destroyed, which shows that the old skin does not
        // linger beneath the new one.
        EXPECT_FALSE(last);
        EXPECT_EQ(avatars.currentPlayer->Parent(), avatars.nomalRoot.Get());
        EXPECT_TRUE(animation.IsSameAnimationPlayed(rival->baseIdle)) << rival->streamerID;
        EXPECT_NE(avatars.currentData->baseAction, rival->baseAction) << "the avatar changes its rows";
    }
    const Ref<SceneObject> worn = avatars.currentPlayer;
    // An id that no streamer has must leave the worn skin alive.
    avatars.LoadData(9999);
    player.Frames(2);
    EXPECT_TRUE(worn);
}

TEST_F(Avatar, AnotherModelReturnsToItsOwnIdleAndTheAvatarsUnitPlaysNothing) {
    const StreamerDataRowPtr row = FindStreamer(50);
    StreamerUnit& unit = *row->streamerModel.Instantiate().Get<StreamerUnit>();
    unit.data = std::make_shared<StreamerData>();
    // The unit needs its data before it plays, since that is where its idle comes from. The copy
    // shares its clips with the row, so the last check can compare clip pointers.
    unit.data->UpdateData(row->Clone());
    const auto action = Action({.shape = SHAPE_TYPE::ANGER});
    unit.PlayAnim(action, false);
    // The same call on the avatar's own unit has no effect: the AnimationManager still reports the
    // idle afterwards.
    avatars.currentPlayer->Get<StreamerUnit>()->PlayAnim(action, false);
    player.Wait(1);
    EXPECT_TRUE(IsIdle());
    EXPECT_TRUE(unit.anim->IsAtFullWeight(action->clip));
    EXPECT_EQ(unit.faceMesh->BlendShapeWeight(unit.faceMesh->BlendShapeIndex("anger")), 0) << "not in a battle";
    player.Wait(1);
    EXPECT_TRUE(unit.anim->IsAtFullWeight(row->baseIdle->clip));
}

TEST_F(Avatar, AWalkingCharacterTakesOverItsNewModel) {
    using MODE = CharacterChangeModel::MODE;
    for (const auto& [mode, id, look, layer] :
         {std::tuple{MODE::PLAYER, 1, "mame", 11}, {MODE::TARGET, -7, "poppy", 0}}) {
        SceneObject& object = Service<Scene>().Root().AddChild("walker");
        auto& change = object.Add<CharacterChangeModel>();
        change.mode = mode;
        change.character = object.Add<WalkingCharacter>();
        // The walker and the model change share one animator, so a new model has to be bound to it
        // before steering can move its legs.
        change.character->animator = change.characterAnimator = AddCharacterAnimator(object);
        player.Frames(1);
        change.ChangeModel(id);
        change.character->Steer(rightAxis);
        player.Wait(0.5);

        // An assertion and not an expectation, because the next line indexes the first child.
        ASSERT_EQ(object.Children().size(), 1u);
        EXPECT_EQ(object.Children()[0]->name, look);
        EXPECT_EQ(object.Find("head")->layer, layer);
        // The model's own player must be gone, or two sources would pose the same bones.
        EXPECT_EQ(object.GetInChildren<AnimationPlayer>(), nullptr);
        const Quat leg = object.Find("legL")->localRotation;
        player.Wait(0.15);
        EXPECT_GT(std::abs(leg.x - object.Find("legL")->localRotation.x), 0.03f);
    }
}

TEST_F(Avatar, TheHolderSortsItsRowsAndTheAuthoringAidsListTheShapes) {
    const auto& rows = StreamerDataMaster::Instance()->data;
    EXPECT_TRUE(std::ranges::is_sorted(rows, {}, &StreamerDataRow::streamerRank));

    // Empties the log, so that the indexes below count from the first Create.
    player.Log();
    auto& list = avatars.Object().Add<BlendShapeList>();
    list.skin = animation.faceMesh;
    list.Create();
    animation.shapeList->Create();
    const Names log = player.Log();
    // The first entry joins all names in quotes; further on they come one by one without quotes.
    EXPECT_TRUE(log.at(0).starts_with(R"("smile","anger",)"));
    EXPECT_EQ(log.at(2), "anger");
    // Part of a name is enough: "prise" finds "surprise".
    EXPECT_EQ(animation.GetBlendShapeIndex(nullptr, "prise"), "surprise");
    animation.shapeList->Init();
    EXPECT_EQ(animation.shapeList->GetShapeName(SHAPE_TYPE::SMILE), "");
}
