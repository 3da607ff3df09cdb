/*
 * Tests the tools that test the game: random play, its search for a way back, the garbling of
 * server replies and the fuzzing of readers. Besides letting the monkey play, it plants faults to
 * prove that these tools can see them.
 */
#include "monkey/Monkey.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/scenes/SceneName.h"
#include "fuzz/Finding.h"
#include "fuzz/Fuzzer.h"
#include "monkey/Checks.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"
#include "support/BareScene.h"
#include "support/ScriptedHttp.h"
#include "support/Veteran.h"

// A failure repeats with `glowreach-monkey --seed N --trace 1`.
TEST(Monkey, BreaksNothingInAnySceneFromAnyKindOfSave) {
    MonkeyTally tally;
    const std::string_view places[] = {SceneName::TitleScene, SceneName::GameScene, SceneName::EditScene,
                                       SceneName::UserRoomScene, MonkeyTally::battle};
    // A place the monkey hasn't been to counts as 0, since looking it up in the map creates an
    // empty entry.
    const auto isReached = [&tally](std::string_view place) { return tally.actionsIn[std::string(place)] > 0; };
    // Eight seeds cover the kinds of save. Where they lead changes with any layout, so more follow as needed.
    for (std::uint64_t seed = 0; seed < 8 || (seed < 48 && !std::ranges::all_of(places, isReached)); ++seed) {
        SCOPED_TRACE(seed);
        Monkey(seed, tally).Play(1000);
    }
    for (const std::string_view place : places) EXPECT_TRUE(isReached(place)) << place;
}

TEST(Monkey, NoticesAnInvisibleBlocker) {
    Player player = Veteran({}, {.fps = 3});
    Dice dice;
    // The first search must succeed, or the throw expected below would prove nothing about the
    // blocker.
    FindWayBack(player.GetDriver(), dice);

    SceneObject& blocker = Service<Scene>().Root().AddChild("blocker");
    // The depth puts the blocker in front of the other widgets, and as a target that can't be used
    // it takes the pointer without doing anything.
    blocker.Add<Widget>().depth = 1'000'000;
    blocker.Add<PointerTarget>().interactable = false;
    EXPECT_THROW(FindWayBack(player.GetDriver(), dice), Finding);

    // An empty scene has no way back at all, and the finding has to name the scene for the failure
    // to be understood.
    Service<Scene>().Replace("Nowhere", [](SceneObject&) {});
    EXPECT_THAT([&] { FindWayBack(player.GetDriver(), dice); },
                testing::ThrowsMessage<Finding>(testing::HasSubstr("Nowhere")));
}

// Pointed at a server of another kind, the monkey meets replies that only look like JSON.
TEST(Monkey, GarblesWhateverTheServerSays) {
    Player player = InBareScene();
    ScriptedHttp& server = ScriptedHttp::Install(player);
    const UnreliableHttp::Line line = UnreliableHttp::Line::Garbled;
    Dice dice;
    UnreliableHttp::Install(line, dice);
    for (const std::string reply : {"{", "{\"data\":[{\"id\":", "{\"data\":[]}", "12"}) {
        server.Answer("getnow", reply);
        int garbled = 0;
        // Garbling is left to chance, so one unchanged reply is no failure: at least one of 20 has
        // to differ.
        for (int i = 0; i < 20; ++i) {
            const std::shared_ptr<const HttpTransfer> transfer = Service<Http>().Send({.url = "http://host/getnow"});
            player.WaitUntil([&transfer] { return transfer->isDone; });
            garbled += transfer->text != reply;
        }
        EXPECT_GT(garbled, 0) << reply;
    }
}

TEST(Fuzzer, EachReaderTakesSomeMutationsAndRefusesTheOthers) {
    constexpr int inputs = 150;
    Fuzzer fuzzer(1);
    for (const Fuzzer::Target& target : Fuzzer::Targets()) {
        SCOPED_TRACE(target.name);
        int taken = 0;
        for (int i = 0; i < inputs; ++i) taken += fuzzer.Try(target);
        // None taken would mean that the mutations don't get past the reader's first checks, and
        // all 150 taken that it refuses nothing.
        EXPECT_GT(taken, 0);
        EXPECT_LT(taken, inputs);
    }
}
