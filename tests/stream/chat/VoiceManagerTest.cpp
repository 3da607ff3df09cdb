/*
 * Checks which voice reads a comment, how a new comment displaces the last, and what the voice
 * setting does. The fixture's scene holds only a save and a VoiceManager, and each utterance that
 * the Speech service starts is recorded, so a test changes the save, calls PlayVoice and reads the
 * record.
 */
#include "stream/chat/VoiceManager.h"

#include <gtest/gtest.h>

#include "foundation/save/VQJSaveDataMaanger.h"
#include "platform/scene/Engine.h"
#include "platform/services/Device.h"

namespace {

// Two voices leave their gender at the default, no voice is female, and none is Japanese.
struct FewVoices : Speech {
    std::vector<SpeechVoice> AllVoices() const override {
        return {{"Briton", "en-GB", Gender::Male}, {"first", "en-US"}, {"second", "en-US"}};
    }
};

struct ReadAloud : testing::Test {
    Engine engine;
    Subscriptions subscriptions;
    std::vector<Utterance> spoken;
    VQJSaveDataMaanger* save = nullptr;
    VoiceManager* voices = nullptr;

    ReadAloud() {
        Service<Scene>().Replace("Stream", [this](SceneObject& root) {
            save = &root.AddChild("save").Add<VQJSaveDataMaanger>();
            voices = &root.AddChild("voices").Add<VoiceManager>();
        });
        subscriptions.Add(Service<Speech>().started.Subscribe([this](const Utterance& u) { spoken.push_back(u); }));
    }
};

}  // namespace

TEST_F(ReadAloud, CommentsAreInThePlayersLanguageAndFourInTenAreAWomans) {
    int women = 0;
    for (int i = 0; i < 2000; ++i) {
        save->data.systemData.lang = i % 2 ? language::japanese : language::english;
        voices->PlayVoice("hi ");
        const Utterance& last = spoken.back();
        ASSERT_EQ(last.voice.value().culture, i % 2 ? "ja-JP" : "en-US");
        ASSERT_NEAR(last.pitch, 1, 0.5);
        women += last.voice->gender == Gender::Female;
    }
    // Four in ten of 2000 is 800. The standard deviation is about 22, so 70 leaves room for more
    // than three of them.
    EXPECT_NEAR(women, 800, 70);
}

TEST_F(ReadAloud, OnlyTheNewestCommentIsFinishedAndSwitchingOffStillCutsOne) {
    std::vector<std::string> finished;
    subscriptions.Add(Service<Speech>().completed.Subscribe([&](const Utterance& u) { finished.push_back(u.text); }));
    voices->PlayVoice("first");
    voices->PlayVoice("second");
    for (int i = 0; i < 10; ++i) engine.Frame(0.1);
    // "first" was cut off by its successor, so it never completes.
    EXPECT_EQ(finished, std::vector<std::string>{"second"});

    voices->PlayVoice("third");
    save->data.systemData.voiceSetting = 1;
    voices->PlayVoice("fourth");
    // The call made with the setting at 1 still stops "third", though "fourth" itself is never
    // started.
    EXPECT_FALSE(Service<Speech>().IsSpeaking());
    EXPECT_EQ(spoken.back().text, "third");
}

TEST_F(ReadAloud, OnlyAGenderWithoutAnyVoiceFallsBackOnTheUndetermined) {
    engine.Provide<Speech>(std::make_shared<FewVoices>());
    // No voice at all is female, so the first undetermined one in the culture steps in. A male
    // voice does exist, the British one, so asking for a male American gives nothing.
    EXPECT_EQ(voices->GetVoice("en-US", Gender::Female).value().name, "first");
    EXPECT_FALSE(voices->GetVoice("en-US", Gender::Male));
    EXPECT_FALSE(voices->GetVoice("ja-JP", Gender::Female));
}
