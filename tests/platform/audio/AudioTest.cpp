/*
 * Tests sound at two levels. The audio manager and sources play into an output that merely records
 * what is sounding, with time passing by engine frames. The mixer is driven by hand: samples reach
 * it through futures, and time passes as frames are pulled from it. Packed samples, the form in
 * which the mixer receives sound, are also unpacked on their own and compared with what went in.
 */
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
    // An unknown id is passed over, because indexing the map would add a sound that was not
    // started.
    void SetVolume(SoundId id, float volume) override {
        if (sounds.contains(id)) sounds[id].second = volume;
    }
    void Stop(SoundId id) override { sounds.erase(id); }
};

SharedClip Clip(std::string name) {
    // The level equals the seconds played, so a test can read the position in the clip from it.
    return std::make_shared<AudioClip>(
        AudioClip{.name = std::move(name), .seconds = 0.25, .level = [](double seconds) { return float(seconds); }});
}

// The id may be anything. Sounds are still compared in the order of their ids, as the map is
// sorted by them.
auto Heard(const std::string& name, float volume) {
    return Pair(testing::_, Pair(name, volume));
}

struct Audio : testing::Test {
    Engine engine;
    std::shared_ptr<RecordingOutput> output = std::make_shared<RecordingOutput>();
    AudioManager& audio = Service<AudioManager>();

    Audio() {
        // The recorder has to be in place before the first sound is played.
        engine.Provide<SoundOutput>(output);
        audio.AddGroup("Tap", {Clip("one"), Clip("two")});
        audio.AddPlaylist(Clip("Calm"));
        audio.AddPlaylist(Clip("Wild"));
    }
};

FutureSamples Steady(std::size_t frames, std::int16_t value) {
    std::promise<PackedSamples> promise;
    // Two samples to a frame, left and right. The future keeps the result after the promise is
    // gone, so the sound is ready from the start.
    promise.set_value(PackedSamples(Samples(2 * frames, value)));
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
    // Restarting stops both sounds, and the group's turn comes round to its first clip.
    EXPECT_THAT(output->sounds, ElementsAre(Heard("one", 1)));

    Service<FrameLoop>().timeScale = 0;
    engine.Frame(0.2);
    EXPECT_TRUE(audio.IsPlaying("Tap"));
    // 0.2 + 0.05 reaches the clip's 0.25 seconds, although game time stands still.
    engine.Frame(0.05);
    EXPECT_FALSE(audio.IsPlaying("Tap"));
}

TEST_F(Audio, MusicKeepsItsMuteAndItsPlaceAcrossScenes) {
    audio.SetPlaylistsMuted(true);
    audio.StartPlaylist("Calm");
    audio.SetPlaylistVolume(0.25f);
    // Muted music plays at volume 0 instead of stopping, and a volume set meanwhile is kept until
    // it is unmuted.
    EXPECT_THAT(output->sounds, ElementsAre(Heard("Calm", 0)));

    const auto before = output->sounds;
    Service<Scene>().Replace("Next", [](SceneObject&) {});
    audio.StartPlaylist("Calm");
    // The ids are compared too, so starting the same playlist again in the next scene must not
    // begin a new sound.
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
    // The music plays on at its initial volume of 0.5, untouched by the two failed calls.
    EXPECT_THAT(output->sounds, ElementsAre(Heard("Calm", 0.5f)));
}

TEST_F(Audio, ASourcePlaysOneClipAtATimeAndEndsWithItsScene) {
    AudioSource* source = nullptr;
    Service<Scene>().Replace("First",
                             [&source](SceneObject& root) { source = &root.AddChild("a").Add<AudioSource>(); });
    source->clip = Clip("hello");
    source->Play();
    engine.Frame(0.2);
    // Starts the clip over at 0.2. Without that it would have ended at 0.25, before the checks,
    // and the level shows the 0.1 seconds since the restart even at volume 0.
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
    std::promise<PackedSamples> rendering;
    mixer.Play(1, rendering.get_future(), 0.5f, true);
    // A sound whose samples are not ready is silent but counts as playing.
    EXPECT_THAT(Pull(mixer, 100), Each(0.f));
    EXPECT_TRUE(mixer.IsPlaying(1));

    rendering.set_value(PackedSamples(Samples(2 * 37, 16384)));
    Pull(mixer, 2000);
    // 100 frames cross the seam of the 37-frame loop at least twice, and a gap would show as a
    // zero. The value is 16384 / 32768 times the volume of 0.5.
    EXPECT_THAT(Pull(mixer, 100), Each(0.25f));
}

TEST(Mixer, StoppingAndMutingFadeInsteadOfClicking) {
    for (const bool mute : {false, true}) {
        Mixer mixer;
        // Longer than all that is pulled below, so the silence at the end comes from the fade and
        // not from the end of the sound.
        mixer.Play(1, Steady(9000, 16384), 1, false);
        float last = Pull(mixer, 10).back();
        EXPECT_EQ(last, 0.5f);
        mute ? mixer.SetMasterVolume(0) : mixer.Stop(1);
        // The exchange yields the previous sample and stores this one, which limits each step to
        // 0.001. From 0.5 the fade takes at least 500 of the 4000 samples.
        for (const float sample : Pull(mixer, 2000)) ASSERT_NEAR(std::exchange(last, sample), sample, 0.001f);
        EXPECT_EQ(last, 0);
    }
}

TEST(Mixer, APileOfSoundsNeverClips) {
    Mixer mixer;
    // Each sound is about -0.92, so the plain sum would be near -18. The output must stay loud yet
    // within -1.
    for (SoundId id = 1; id <= 20; ++id) mixer.Play(id, Steady(10, -30000), 1, false);
    EXPECT_THAT(Pull(mixer, 10), Each(testing::AllOf(testing::Gt(-1.f), testing::Lt(-0.9f))));
    // The sounds are as long as the pull, so they end with it.
    EXPECT_FALSE(mixer.IsPlaying(20));
}

TEST(PackedSamples, UnpackExactlyWhateverTheyHoldAndAreSmallerForMusic) {
    const auto wave = [](std::size_t frames, auto sample) {
        Samples samples(2 * frames);
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = sample(i);
        return samples;
    };
    std::uint32_t noise = 1;
    // The state is captured by reference, so each random case goes on from where the last one
    // stopped.
    const auto random = [&noise](std::size_t) {
        noise = noise * 1664525 + 1013904223;
        return static_cast<std::int16_t>(noise >> 16);
    };
    const auto tone = [](std::size_t i) {
        // The right channel runs 0.3 ahead in phase, so the channels are alike but not equal.
        return static_cast<std::int16_t>(12000 * std::sin(0.01 * static_cast<double>(i / 2) + (i % 2) * 0.3));
    };
    // The widest sides and the sharpest turns, which need the longest misses.
    const auto extremes = [](std::size_t i) {
        return static_cast<std::int16_t>((i / 2 + i) % 3 == 0 ? 32767 : -32768);
    };
    constexpr std::size_t stretch = PackedSamples::stretchFrames;
    // Lengths lie on and around the edges of a stretch: nothing, less than one, exactly one, one
    // frame more, and several with a short rest.
    const std::vector<Samples> cases = {
        {},
        wave(1, extremes),
        wave(37, random),
        wave(stretch, tone),
        wave(stretch + 1, extremes),
        wave(3 * stretch + 5, random),
        wave(3 * stretch + 5, tone),
    };
    for (const Samples& samples : cases) {
        SCOPED_TRACE(samples.size());
        const PackedSamples packed(samples);
        ASSERT_EQ(packed.Frames(), samples.size() / 2);
        Samples unpacked;
        std::vector<std::int16_t> buffer(2 * stretch);
        for (std::size_t i = 0; i < packed.Stretches(); ++i) {
            const std::size_t frames = packed.Unpack(i, PackedSamples::Stretch(buffer));
            // The buffer is reused and the last stretch may fill only part of it, so just the
            // frames reported are copied.
            unpacked.insert(unpacked.end(), buffer.begin(), buffer.begin() + 2 * frames);
        }
        EXPECT_EQ(unpacked, samples);
    }
    // A sample takes 2 bytes unpacked, so the tone must shrink to less than two thirds.
    EXPECT_LT(PackedSamples(cases[6]).Bytes(), 2 * cases[6].size() * 2 / 3);
}

TEST(Mixer, PlaysEverySampleInOrderAcrossItsStretches) {
    Samples samples(2 * (PackedSamples::stretchFrames + 100));
    // Left counts up and right counts down, so a sample lost, repeated or swapped at the edge of a
    // stretch shows at once.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>(i % 2 ? -(i / 2) : i / 2);
    std::promise<PackedSamples> promise;
    promise.set_value(PackedSamples(samples));
    Mixer mixer;
    mixer.Play(1, promise.get_future(), 0.25f, false);
    // Ten frames more than the sound has, so that it can also be seen to end.
    const std::vector<float> heard = Pull(mixer, samples.size() / 2 + 10);
    for (std::size_t i = 0; i < samples.size(); ++i) ASSERT_FLOAT_EQ(heard[i], samples[i] * 0.25f / 32768) << i;
    EXPECT_FALSE(mixer.IsPlaying(1));
}
