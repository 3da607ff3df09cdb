/*
 * Lets two components of one singleton type compete in the same frame, then destroys the winner
 * and checks that no instance remains. Log lines gathered along the way are compared at the end.
 */
#include "foundation/scenes/SceneSingleton.h"

#include <gmock/gmock.h>

#include "platform/scene/Engine.h"

class SampleManager : public SceneSingleton<SampleManager> {};

TEST(SceneSingleton, TheFirstToWakeWinsUntilItIsDestroyed) {
    std::vector<std::string> log;
    Engine engine;
    Service<Log>().sink = [&](Log::Level, const std::string& line) { log.push_back(line); };
    SceneObject& root = Service<Scene>().Root();

    const Ref<SampleManager> first = root.AddChild("first").Add<SampleManager>();
    EXPECT_EQ(SampleManager::Instance(), first.Get()) << "found before it has woken";
    const Ref<SampleManager> second = root.AddChild("second").Add<SampleManager>();
    engine.Frame(0.1);
    // Just the duplicate component is removed; the object that carried it stays.
    EXPECT_FALSE(second);
    EXPECT_TRUE(root.Find("second"));

    first->Object().Destroy();
    engine.Frame(0.1);
    EXPECT_EQ(SampleManager::Instance(), nullptr);
    // The exact match also proves that the successful lookups logged nothing.
    EXPECT_THAT(log, testing::ElementsAre("削除します:second/first", "SampleManageris nothing"));
}
