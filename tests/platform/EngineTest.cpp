/*
 * Plays out scene loading, component callbacks, routines, tweens, pooling and messages frame by
 * frame. Most tests collect strings in one shared trace, so a single comparison checks both what
 * ran and in which order. Services are looked up through the current engine, which is why the
 * fixture creates its engine before it fetches the loader and the frame loop.
 */
#include "platform/scene/Engine.h"

#include <gmock/gmock.h>

#include "platform/reactive/Broker.h"
#include "platform/reactive/Routine.h"
#include "platform/scene/ObjectPool.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/services/Random.h"
#include "platform/tween/Tween.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Trace = std::vector<std::string>;

/// Writes its waking and starting into a trace.
struct Tracer : Component {
    Trace& trace;

    explicit Tracer(Trace& trace) : trace(trace) {}
    void Wake() override { trace.push_back("wake " + Object().name); }
    void Start() override { trace.push_back("start " + Object().name); }
};

struct EngineRules : testing::Test {
    // Declared before the engine and so destroyed after it, which keeps the trace alive for
    // components that hold a reference to it.
    Trace trace;
    Engine engine;
    SceneLoader& loader = Service<SceneLoader>();
    FrameLoop& loop = Service<FrameLoop>();

    static SceneObject& Root() { return Service<Scene>().Root(); }
    static Component& NewComponent() { return Root().AddChild("object").Add<Component>(); }
    // The text is captured by value, so the action can run long after the caller's string is gone.
    Component::Action Note(std::string what) {
        return [this, what] { trace.push_back(what); };
    }
    void Frames(int count, double seconds = 1.0 / 60) {
        for (int i = 0; i < count; ++i) engine.Frame(seconds);
    }
};

// Both parameters are taken by value because the coroutine keeps its own copies; a reference could
// dangle once the wait has suspended it.
Routine WaitThen(double seconds, Component::Action action) {
    co_await Wait::Seconds(seconds);
    action();
}

}  // namespace

TEST_F(EngineRules, ASceneWakesEverythingThenStartsInItsStatedOrder) {
    loader.Register("scene", {[this](SceneObject& root) {
                        root.AddChild("wallet").Add<Tracer>(trace).startOrder = StartOrder::Counters;
                        root.AddChild("controller").Add<Tracer>(trace).startOrder = StartOrder::Controller;
                        root.AddChild("label").Add<Tracer>(trace);
                        root.AddChild("hidden").Add<Tracer>(trace).Object().SetActive(false);
                    }});
    loader.LoadNow("scene");
    // Waking follows the order of creation. Starting follows startOrder: the label with its
    // default comes first, then Controller, then Counters. The inactive object does neither yet.
    EXPECT_THAT(trace, ElementsAre("wake wallet", "wake controller", "wake label", "start label", "start controller",
                                   "start wallet"));

    trace.clear();
    // The second round of showing and hiding must add nothing, as an object wakes and starts once
    // in its life.
    for (int i = 0; i < 2; ++i) {
        Root().Find("hidden")->SetActive(true);
        Frames(1);
        Root().Find("hidden")->SetActive(false);
    }
    EXPECT_THAT(trace, ElementsAre("wake hidden", "start hidden"));
}

TEST_F(EngineRules, AnObjectDestroyedInItsOwnCallbackLastsTheFrameAndThenNothingReachesIt) {
    // A Ref rather than a plain reference, so the test can ask afterwards whether the component
    // still exists.
    const Ref<Component> component = NewComponent();
    Subject<> subject;
    component->Subscribe(subject, Note("heard"));
    component->Every(0.1, Note("tick"));
    component->Run(WaitThen(0.1, Note("routine")));
    component->Play(Tween::Pause(0.1).OnComplete(Note("tween")));
    // Destroying twice must be harmless, and work asked for after that must not run. The late
    // update of the same frame still comes, but whatever was due at 0.1 seconds does not, though
    // 30 frames cover half a second.
    component->NextFrame([&] {
        component->Object().Destroy();
        component->Object().Destroy();
        component->NextFrame(Note("later"));
    });
    component->EveryFrame(Phase::LateUpdate, Note("late"));

    Frames(30);
    subject.Publish();
    EXPECT_THAT(trace, ElementsAre("late"));
    EXPECT_FALSE(component);
    EXPECT_THROW(component->Object(), std::logic_error);
}

TEST_F(EngineRules, ADeliveryBearsCancellingSubscribingAndPublishingAgain) {
    Component& owner = NewComponent();
    Subject<int> subject;
    Subscription first;
    Subscription second;
    // The handler cancels itself first, or publishing 2 from inside it would call it again without
    // end. The inner delivery reaches the third and the new subscriber; the outer one then goes on
    // with 1 for the third alone, since the new one joined after it began.
    first = owner.Subscribe(subject, [&](int) {
        first.Cancel();
        second.Cancel();
        owner.Subscribe(subject, [&](int value) { trace.push_back("new " + std::to_string(value)); });
        subject.Publish(2);
    });
    second = owner.Subscribe(subject, [&](int) { trace.push_back("cancelled"); });
    owner.Subscribe(subject, [&](int value) { trace.push_back("third " + std::to_string(value)); });

    subject.Publish(1);
    EXPECT_THAT(trace, ElementsAre("third 2", "new 2", "third 1"));
}

TEST_F(EngineRules, ASceneChangeWaitsAtItsGateThenEndsAllButTheKeptObjects) {
    Component& old = NewComponent();
    old.After(1, Note("timer"));
    old.Play(Tween::Scale(old.Object(), Vec3(2), 1).OnComplete(Note("tween")));
    Component& kept = NewComponent();
    kept.Object().KeepAcrossScenes();
    kept.After(1, Note("kept"));

    loader.Register("next", {[](SceneObject&) {}, {Note("prepare"), Note("prepare")}});
    const auto load = loader.LoadAsync("next");
    load->allowActivation = false;
    // Loading must go on while game time stands still. The test does not set the scale back, so
    // the kept timer can run out only if the scene change does that.
    loop.timeScale = 0;
    Frames(1);
    // One of two preparation steps is done, which is half of the 0.9 that preparing may reach. The
    // rest waits for activation.
    EXPECT_FLOAT_EQ(load->progress, 0.45f);
    Frames(10);
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);

    load->allowActivation = true;
    Frames(120);
    EXPECT_EQ(Service<Scene>().Name(), "next");
    EXPECT_THAT(trace, ElementsAre("prepare", "prepare", "kept"));
}

TEST_F(EngineRules, TimeScaleZeroStopsTimersAndTweensButNotWatchesOrFrameDelays) {
    Component& owner = NewComponent();
    int watched = 0;
    owner.Watch([&] { return watched; }, [&](int value) { trace.push_back("watch " + std::to_string(value)); });
    owner.After(0.1, Note("timer"));
    owner.Play(Tween::Pause(0.1).OnComplete(Note("tween")));
    owner.NextFrame(Note("frame"));
    owner.Object().SetActive(false);
    loop.timeScale = 0;
    // The first value was reported when the watch was set up. Of two changes before the next
    // frame, the watch sees the last.
    watched = 1;
    watched = 2;
    Frames(60);
    EXPECT_THAT(trace, ElementsAre("watch 0", "frame", "watch 2"));

    trace.clear();
    loop.timeScale = 1;
    // Six frames make exactly 0.1 seconds, so the pause neither used up nor lengthened the delays.
    Frames(6);
    EXPECT_THAT(trace, ElementsAre("timer", "tween"));
}

TEST_F(EngineRules, IntervalsDoNotDriftAndALongSleepCountsAsAThirdOfASecond) {
    int ticks = 0;
    NewComponent().Every(0.1, [&] { ++ticks; });
    // 1000 seconds in steps that 0.1 does not divide. Starting each interval afresh at the frame
    // that ticked would give one tick a frame, 7000 in all.
    Frames(7000, 1.0 / 7);
    EXPECT_EQ(ticks, 10000);
    // An hour in one frame counts as a third of a second, which holds three intervals.
    Frames(1, 3600);
    EXPECT_EQ(ticks, 10003);
}

TEST_F(EngineRules, ARoutineRunsToItsFirstWaitAtOnceAndCanAwaitAnother) {
    const auto outer = [](Component::Action before, Component::Action inner) -> Routine {
        before();
        co_await Wait::Frame();
        co_await WaitThen(1, inner);
    };
    NewComponent().Run(outer(Note("before"), Note("inner")), Note("done"));
    // One frame goes to the frame wait, so the one-second wait has had 59 of its 60 frames by now.
    Frames(60);
    EXPECT_THAT(trace, ElementsAre("before"));
    Frames(1);
    EXPECT_THAT(trace, ElementsAre("before", "inner", "done"));
}

TEST_F(EngineRules, TweensRunInSequenceAndTheLaterOfTwoAppliesLast) {
    Component& owner = NewComponent();
    SceneObject& object = owner.Object();
    owner.Play(Tween::Scale(object, Vec3(3), 0).Then(Tween::Scale(object, Vec3(1), 1).Eased(Ease::Linear)));
    // A tween of zero length takes effect within Play, before a frame has run.
    EXPECT_EQ(object.localScale, Vec3(3));
    Frames(30);
    EXPECT_NEAR(object.localScale.x, 2, 1e-4);

    // The first tween still has half a second to go, so both write the scale until they end
    // together, and the later one must win.
    owner.Play(Tween::Scale(object, Vec3(5), 0.5));
    Frames(30);
    EXPECT_EQ(object.localScale, Vec3(5));

    owner.Play(Tween::Scale(object, Vec3(9), 0.1).Looped(2, Tween::Loop::Yoyo));
    Frames(6);
    EXPECT_NEAR(object.localScale.x, 9, 1e-3);
    // The frame is longer than the 0.1 seconds left for the way back, and the scale must still
    // land exactly on its start.
    Frames(1, 0.3);
    EXPECT_EQ(object.localScale, Vec3(5));
}

TEST_F(EngineRules, ThePoolKillsTweensOnReturnAndHandsAnObjectOutOnce) {
    const ObjectTemplate source("number", [](SceneObject& object) { object.Add<Component>(); });
    ObjectPool& pool = Service<ObjectPool>();
    SceneObject& object = pool.Take(source);
    object.Get<Component>()->Play(Tween::Pause(0.1).OnComplete(Note("tween")));
    pool.Return(object);
    // If the second return put the object into the pool again, the two calls of Take below would
    // hand out the same object.
    pool.Return(object);

    EXPECT_EQ(&pool.Take(source), &object);
    EXPECT_NE(&pool.Take(source), &object);
    Frames(30);
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(EngineRules, TwoRunsShareNothing) {
    NewComponent().Subscribe(Broker::Of<int>(), [this](int) { trace.push_back("heard"); });
    // Creating another engine makes it the current one, so the message and the root below belong
    // to it. The first engine keeps its subscriber for when it is current again.
    const Engine other;
    Broker::Publish(1);
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_THAT(Root().Children(), IsEmpty());

    engine.MakeCurrent();
    Broker::Publish(1);
    EXPECT_THAT(trace, ElementsAre("heard"));
}

TEST(Random, AnIntegerDrawCoversItsRangeButNeverItsMaximum) {
    Random random(7);
    std::set<int> seen;
    // The set sorts the draws, and 200 of them over four values make it practically impossible to
    // miss one.
    for (int i = 0; i < 200; ++i) seen.insert(random.Int(-1, 3));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
}
