/*
 * Checks that a timeline sorts its signals by time, fires them once across frames longer than
 * their spacing, and can be played again or stopped halfway.
 */
#include "platform/animation/Timeline.h"

#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

TEST(Timeline, FiresEachSignalOnceInOrderHoweverLongTheFrameAndRestartsWhenFinished) {
    Engine engine;
    auto& timeline = Service<Scene>().Root().AddChild("timeline").Add<Timeline>();
    std::string fired;
    for (const auto& [time, name] : {std::pair(0.2, 'c'), {0.0, 'a'}, {0.2, 'd'}, {0.1, 'b'}}) {
        timeline.AddSignal(time, [&fired, name] { fired += name; });
    }
    timeline.Play();
    for (int i = 0; i < 3; ++i) engine.Frame(0.3);
    EXPECT_EQ(fired, "abcd");

    timeline.Play();
    // Reaches 0.1 exactly, so the signal at that time fires; stopping then holds back the two at
    // 0.2.
    engine.Frame(0.1);
    timeline.Stop();
    engine.Frame(0.3);
    EXPECT_EQ(fired, "abcdab");
}
