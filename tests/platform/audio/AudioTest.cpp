#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/services/Log.h"

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

struct RecordingOutput : SoundOutput {
    /// The name and volume of everything that was started and not stopped.
    std::map<SoundId, std::pair<std::string, float>> sounds;

    void Play(SoundId id, const SharedClip& clip, float volume, bool) override { sounds[id] = {clip->name, volume}; }
    void SetVolume(SoundId id, float volume) override {
        if (sounds.contains(id)) sounds[id].second = volume;
    }
    void Stop(SoundId id) override { sounds.erase(id); }
};

SharedClip Clip(std::string name) {
    return std::make_shared<AudioClip>(
        AudioClip{.name = std::move(name), .seconds = 0.25, .level = [](double seconds) { return float(seconds); }});
}

auto Heard(const std::string& name, float volume) {
    return Pair(testing::_, Pair(name, volume));
}

struct Audio : testing::Test {
    Engine engine;
    std::shared_ptr<RecordingOutput> output = std::make_shared<RecordingOutput>();
    AudioManager& audio = Service<AudioManager>();

    Audio() {
        engine.Provide<SoundOutput>(output);
        audio.AddGroup("Tap", {Clip("one"), Clip("two")});
        audio.AddPlaylist(Clip("Calm"));
        audio.AddPlaylist(Clip("Wild"));
    }
};

FutureSamples Steady(std::size_t frames, std::int16_t value) {
    std::promise<Samples> promise;
    promise.set_value(Samples(2 * frames, value));
    return promise.get_future();
}

std::vector<float> Pull(Mixer& mixer, std::size_t frames) {
    std::vector<float> output(2 * frames);
    mixer.Fill(output);
    return output;
}

}  // namespace

TEST_F(Audio, AGroupOverlapsUntilRestartedAndEndsOnTimeWhileTheGameIsPaused) {
    audio.Play("Tap");
    audio.Play("Tap", 0.5f);
    EXPECT_THAT(output->sounds, ElementsAre(Heard("one", 1), Heard("two", 0.5f)));
    audio.Restart("Tap");
    EXPECT_THAT(output->sounds, ElementsAre(Heard("one", 1)));

    Service<FrameLoop>().timeScale = 0;
    engine.Frame(0.2);
    EXPECT_TRUE(audio.IsPlaying("Tap"));
    engine.Frame(0.05);
    EXPECT_FALSE(audio.IsPlaying("Tap"));
}

TEST_F(Audio, MusicKeepsItsMuteAndItsPlaceAcrossScenes) {
    audio.SetPlaylistsMuted(true);
    audio.StartPlaylist("Calm");
    audio.SetPlaylistVolume(0.25f);
    EXPECT_THAT(output->sounds, ElementsAre(Heard("Calm", 0)));

    const auto before = output->sounds;
    Service<Scene>().Replace("Next", [](SceneObject&) {});
    audio.StartPlaylist("Calm");
    EXPECT_EQ(output->sounds, before);

    audio.StartPlaylist("Wild");
    audio.SetPlaylistsMuted(false);
    EXPECT_THAT(output->sounds, ElementsAre(Heard("Wild", 0.25f)));
}

TEST_F(Audio, AnUnknownNameIsAnErrorAndChangesNothing) {
    int errors = 0;
    Service<Log>().sink = [&errors](Log::Level level, const std::string&) { errors += level == Log::Level::Error; };
    audio.StartPlaylist("Calm");
    audio.Play("Tpa");
    audio.StartPlaylist("Clam");
    EXPECT_EQ(errors, 2);
    EXPECT_THAT(output->sounds, ElementsAre(Heard("Calm", 0.5f)));
}

TEST_F(Audio, ASourcePlaysOneClipAtATimeAndEndsWithItsScene) {
    AudioSource* source = nullptr;
    Service<Scene>().Replace("First",
                             [&source](SceneObject& root) { source = &root.AddChild("a").Add<AudioSource>(); });
    source->clip = Clip("hello");
    source->Play();
    engine.Frame(0.2);
    source->Play();
    source->SetVolume(0);
    engine.Frame(0.1);
    EXPECT_THAT(output->sounds, ElementsAre(Heard("hello", 0)));
    EXPECT_FLOAT_EQ(source->Level(), 0.1f);

    Service<Scene>().Replace("Next", [](SceneObject&) {});
    EXPECT_THAT(output->sounds, IsEmpty());
}

TEST(Mixer, ASoundWaitsForItsSamplesAndALoopHasNoGap) {
    Mixer mixer;
    std::promise<Samples> rendering;
    mixer.Play(1, rendering.get_future(), 0.5f, true);
    EXPECT_THAT(Pull(mixer, 100), Each(0.f));
    EXPECT_TRUE(mixer.IsPlaying(1));

    rendering.set_value(Samples(2 * 37, 16384));
    Pull(mixer, 2000);
    EXPECT_THAT(Pull(mixer, 100), Each(0.25f));
}

TEST(Mixer, StoppingAndMutingFadeInsteadOfClicking) {
    for (const bool mute : {false, true}) {
        Mixer mixer;
        mixer.Play(1, Steady(9000, 16384), 1, false);
        float last = Pull(mixer, 10).back();
        EXPECT_EQ(last, 0.5f);
        mute ? mixer.SetMasterVolume(0) : mixer.Stop(1);
        for (const float sample : Pull(mixer, 2000)) ASSERT_NEAR(std::exchange(last, sample), sample, 0.001f);
        EXPECT_EQ(last, 0);
    }
}

TEST(Mixer, APileOfSoundsNeverClips) {
    Mixer mixer;
    for (SoundId id = 1; id <= 20; ++id) mixer.Play(id, Steady(10, -30000), 1, false);
    EXPECT_THAT(Pull(mixer, 10), Each(testing::AllOf(testing::Gt(-1.f), testing::Lt(-0.9f))));
    EXPECT_FALSE(mixer.IsPlaying(20));
}
