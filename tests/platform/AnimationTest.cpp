/*
 * Runs animation players, a spring and a timeline through engine frames of chosen length and
 * checks the transforms and callbacks that result. The fixture hangs hips and a foot under a model
 * that carries the player; a test hands the player one-bone clips and then advances time frame by
 * frame. The curve and clip tests need no engine, as they ask for values directly.
 */
#include <gtest/gtest.h>

#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/SpringBone.h"
#include "platform/animation/Timeline.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

namespace {

/// Moves one bone evenly from `from` to `to` in a second.
std::shared_ptr<AnimationClip> Slide(std::string bone, Vec3 from, Vec3 to) {
    auto clip = std::make_shared<AnimationClip>();
    BoneTrack& track = clip->tracks.emplace_back(BoneTrack{std::move(bone)});
    track.move.Add(0, from);
    track.move.Add(1, to);
    return clip;
}

struct Animation : testing::Test {
    Engine engine;
    SceneObject& model = Service<Scene>().Root().AddChild("model");
    SceneObject& hips = model.AddChild("hips");
    SceneObject& foot = hips.AddChild("foot");
    AnimationPlayer& player = model.Add<AnimationPlayer>();

    Animation() {
        hips.tag = AnimationMixer::rootTag;
        hips.localPosition.y = 1;
        foot.tag = AnimationMixer::footTag;
        foot.localPosition.y = -1;
        engine.Frame(0);
    }

    void Frames(int count, double seconds = 1.0 / 60) {
        for (int i = 0; i < count; ++i) engine.Frame(seconds);
    }
};

}  // namespace

TEST(Curve, PassesThroughItsKeysWithoutOvershoot) {
    Curve curve;
    // The slope drops from 90 to about 1.1 at the second key, where a plain smooth spline would
    // swing above 10 and come back.
    for (const auto& [time, value] : {std::pair{0.f, 0.f}, {0.1f, 9.f}, {1.f, 10.f}, {2.f, 10.f}}) {
        curve.Add(time, Vec3(value));
    }
    EXPECT_FLOAT_EQ(curve.At(0.1f).x, 9);
    for (float time = -1; time < 3; time += 0.01f) {
        ASSERT_LE(curve.At(time).x, curve.At(time + 0.01f).x + 1e-4f) << time;
        ASSERT_LE(curve.At(time).x, 10.0001f) << time;
    }
}

TEST(AnimationClip, HoldsItsEndOrLoopsItsTail) {
    EXPECT_EQ(AnimationClip{.length = 2}.Wrap(7), 2);
    // The tail is 0.5 long: 7.2 - 1.5 = 5.7, which leaves 0.2 after eleven rounds, so the result
    // is 1.5 + 0.2.
    EXPECT_FLOAT_EQ((AnimationClip{.length = 2, .loopFrom = 1.5f}.Wrap(7.2)), 1.7f);
}

TEST_F(Animation, ACrossFadeEndsAtExactlyOneAndFreesBonesThatTheNewClipLacks) {
    const auto aside = Slide("hips", {4, 0, 0}, {4, 0, 0});
    const auto other = Slide("no such bone", Vec3(0), Vec3(1));
    // Steps of 0.2 / 7 and the like need not add up to 0.2 exactly, yet the weight must reach 1
    // exactly. After 6 of 7 steps the old clip still holds 1/7 of its 4 units, about 0.57.
    for (const int frames : {1, 7, 12, 29}) {
        player.CrossFade(aside, 0);
        Frames(1);
        const AnimationState& state = player.CrossFade(other, 0.2f);
        Frames(frames - 1, 0.2 / frames);
        EXPECT_NEAR(hips.localPosition.x, 4.f / frames, 1e-3);
        EXPECT_TRUE(player.IsPlaying(aside));
        EXPECT_FALSE(player.IsAtFullWeight(other));

        Frames(1, 0.2 / frames);
        EXPECT_EQ(state.Weight(), 1);
        EXPECT_FALSE(player.IsPlaying(aside));
        // The new clip has no track for the hips, so they must return to the rest position given
        // in the fixture.
        EXPECT_EQ(hips.localPosition, Vec3(0, 1, 0));
    }
}

TEST_F(Animation, TheEndEventComesOnceAtItsSpeedAndNeverForAStateThatWasReplaced) {
    int ends = 0;
    AnimationState& state = player.CrossFade(Slide("hips", Vec3(0), Vec3(1)), 0);
    // At triple speed 0.75 of clip time takes 0.25 seconds, or 15 frames, so 14 frames stop just
    // short of the event.
    state.speed = 3;
    state.SetEndEvent(0.75, [&] { ++ends; });
    Frames(14);
    EXPECT_EQ(ends, 0);
    Frames(100);
    EXPECT_EQ(ends, 1);

    // Five frames at this speed add 0.25, far past the event, so it would fire here if a replaced
    // state still reported its end.
    state.time = 0.74;
    state.SetEndEvent(0.75, [&] { ++ends; });
    player.CrossFade(Slide("hips", Vec3(0), Vec3(1)), 0.2f);
    Frames(5);
    player.CrossFade(state.clip, 0.2f);
    Frames(5);
    EXPECT_EQ(ends, 1);
}

TEST_F(Animation, FeetStayOnTheFloorAndTravelMovesOnlyAModelThatAsksForIt) {
    const auto sink = Slide("hips", Vec3(0), -upAxis);
    sink->travel = {0, 0, 2};
    player.CrossFade(sink, 0).footIK = true;
    Frames(30);
    EXPECT_NEAR(foot.Position().y, 0, 1e-5);
    EXPECT_EQ(model.localPosition.z, 0);
    player.applyRootMotion = true;
    // Travel is not made up for the first half second: 30 more frames of a one-second clip bring
    // half of 2.
    Frames(30);
    EXPECT_NEAR(model.localPosition.z, 1, 1e-4);
}

TEST_F(Animation, ASpringTrailsSettlesAndLetsGoWhenDisabled) {
    auto& spring = foot.Add<SpringBone>();
    Frames(1);
    model.localPosition.x = 500;
    Frames(1, 0.3);
    EXPECT_LT((foot.Rotation() * spring.tip).x, -0.05f);
    EXPECT_LT((foot.Rotation() * spring.tip).y, -0.25f) << "a jump across the room must not fling the hair up";
    Frames(300);
    EXPECT_NEAR(foot.localRotation.w, 1, 1e-4);

    model.localPosition.x = 0;
    Frames(1);
    // No frame runs after this, so disabling must itself restore the rotation.
    spring.SetEnabled(false);
    EXPECT_EQ(foot.localRotation, noRotation);
}

TEST(Timeline, FiresEachSignalOnceInOrderHoweverLongTheFrameAndRestartsWhenFinished) {
    Engine engine;
    auto& timeline = Service<Scene>().Root().AddChild("timeline").Add<Timeline>();
    std::string fired;
    // Signals are added out of order, and the two at 0.2 must keep the order in which they were
    // added.
    for (const auto& [time, name] : {std::pair(0.2, 'c'), {0.0, 'a'}, {0.2, 'd'}, {0.1, 'b'}}) {
        timeline.AddSignal(time, [&fired, name] { fired += name; });
    }
    timeline.Play();
    for (int i = 0; i < 3; ++i) engine.Frame(0.3);
    EXPECT_EQ(fired, "abcd");

    timeline.Play();
    engine.Frame(0.1);
    timeline.Stop();
    engine.Frame(0.3);
    EXPECT_EQ(fired, "abcdab");
}
