/*
 * Renders clips to samples and measures what a listener would notice: loudness, pitch, length and
 * the join of a loop. The first test takes the game's own sounds. The others build a recipe as a
 * JSON string, read it against a table of one instrument and hand it to Synthesise. Samples hold
 * two entries for each frame, so indices and sizes go in twos. The last two tests stop at the
 * reader and check the notes or the error that comes out of it.
 */
#include "content/sounds/SoundAssets.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/sounds/RecipeReader.h"
#include "platform/audio/AudioManager.h"
#include "platform/audio/synth/Synthesiser.h"
#include "platform/scene/Engine.h"

namespace {

// Keeps each clip handed to Prepare, so that a test can render clips it doesn't name itself.
struct ClipCollector : SoundOutput {
    std::vector<SharedClip> clips;

    void Prepare(const SharedClip& clip) override { clips.push_back(clip); }
};

// Root mean square of count entries, not frames, on a scale where 32768 is 1: a steady 16384 gives
// 0.5. The count must be above zero and the range must lie within the samples.
double Loudness(const Samples& samples, std::size_t from, std::size_t count) {
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i) sum += std::pow(samples[i] / 32768.0, 2);
    return std::sqrt(sum / static_cast<double>(count));
}

// The members follow a comma, so there must be at least one. At tempo 60 a step lasts a quarter of
// a second, so A4*4 sounds for one second.
Recipe Read(const std::string& members) {
    const RecipeReader reader(Asset::Parse("instruments.json", R"({"plain": {"sustain": 1, "release": 0.2}})"));
    return reader.Read(Asset::Parse("sound.json", R"({"peak": 0.5, "tempo": 60, )" + members + "}"));
}

std::string Playing(const std::string& notes) {
    return R"("tracks": [{"instrument": "plain", "notes": ")" + notes + R"("}])";
}

}  // namespace

TEST(SoundAssets, EverySoundIsAudibleSoftAndFreeOfClicksAtItsEnds) {
    Engine engine;
    const auto collector = std::make_shared<ClipCollector>();
    // Comes before the assets are asked for, so that what they prepare reaches the collector.
    engine.Provide<SoundOutput>(collector);
    const SoundAssets& assets = Service<SoundAssets>();
    for (const auto& [line, text] : Asset::Load("sounds/voices.json")["lines"].Members()) {
        for (const std::string speaker : {"", "high/", "low/"})
            collector->clips.push_back(assets.FindVoice(speaker + line));
    }
    EXPECT_TRUE(Service<AudioManager>().HasGroup("ClickSE"));

    for (const SharedClip& clip : collector->clips) {
        SCOPED_TRACE(clip->name);
        const Samples samples = clip->render();
        EXPECT_NEAR(static_cast<double>(samples.size()) / 2 / sampleRate, clip->seconds, 0.001);
        EXPECT_THAT(Loudness(samples, 0, samples.size()), testing::AllOf(testing::Gt(0.005), testing::Lt(0.2)));
        const bool isMusic = clip->name.ends_with("BGM");
        // The last entry but one is the last frame's value in the channel of the first entry.
        // Music only has to come back near where it began, while other clips must start and end at
        // exactly zero.
        EXPECT_NEAR(samples.front(), samples[samples.size() - 2], isMusic ? 1000 : 0);
        EXPECT_TRUE(isMusic ? clip->seconds >= 30 : samples.front() == 0);
    }
}

TEST(Synthesiser, ANoteHasItsPitchAndTheLevelFollowsTheNotes) {
    const SharedClip clip = Synthesise("test", Read(Playing("A4*4 .*2 ~A4*2")));
    const Samples samples = clip->render();
    int waves = 0;
    // Counts upward zero crossings of one channel over the first second, which is one for each
    // wave.
    for (std::size_t i = 2; i < 2 * sampleRate; i += 2) waves += samples[i - 2] < 0 && samples[i] >= 0;
    EXPECT_NEAR(waves, 440, 1);
    EXPECT_NEAR(std::ranges::max(samples), 16384, 400);
    // The first note fills 0 to 1 s and the rest lasts to 1.5 s. At 1.4 s the 0.2 s release is
    // over, and the note marked ~ has half the level.
    EXPECT_FLOAT_EQ(clip->level(0.5), 1);
    EXPECT_FLOAT_EQ(clip->level(1.4), 0);
    EXPECT_FLOAT_EQ(clip->level(1.7), 0.5f);
}

TEST(Synthesiser, WhatRingsPastTheEndOfALoopSoundsAtItsStart) {
    const Samples samples = Synthesise("test", Read(R"("harmony": "A3+E4*4", )" + Playing(".*3 r8")))->render();
    ASSERT_EQ(samples.size(), 2u * sampleRate);
    // The note fills the last of four steps, so its release runs past the end and has to be heard
    // in the first frames. Entry sampleRate lies at 0.5 s, when that release is over.
    EXPECT_NEAR(Loudness(samples, 0, 400), Loudness(samples, samples.size() - 400, 400), 0.02);
    EXPECT_LT(Loudness(samples, sampleRate, 400), 0.001);
}

TEST(Synthesiser, ANoteSoundsTheSameWhereverItFallsInAPiece) {
    const auto frames = [](int steps) { return static_cast<std::size_t>(steps) * sampleRate / 4; };
    const Samples alone = Synthesise("test", Read(Playing("A4*4")))->render();
    // Off the start by a step, and after enough other tones that the first has long been let go.
    std::string between;
    for (const char* octave : {"2", "3", "4", "5"}) {
        for (const char* name : {"C", "D", "E", "F", "G", "A", "B"})
            between += fmt::format(" ~{}{}*8 .*2", name, octave);
    }
    // The frame at which the compared A4 starts. In the second case that is 4 steps of A4, 4 of
    // rest, 28 tones of 8 + 2 steps and 4 of rest, 292 steps in all.
    const struct {
        std::string notes;
        std::size_t at;
    } cases[] = {{".*1 A4*4", frames(1)}, {"A4*4 .*4" + between + " .*4 A4*4", frames(4 + 4 + 28 * 10 + 4)}};
    for (const auto& [notes, at] : cases) {
        SCOPED_TRACE(notes);
        const Samples samples = Synthesise("test", Read(Playing(notes)))->render();
        ASSERT_GE(samples.size(), 2 * at + alone.size());
        int furthest = 0;
        for (std::size_t i = 0; i + 2 * frames(1) < alone.size(); ++i) {
            furthest = std::max(furthest, std::abs(samples[2 * at + i] - alone[i]));
        }
        EXPECT_LE(furthest, 1);
    }
}

TEST(Score, LinesFollowTheHarmonyAndRepeatToFillTheLoop) {
    const Recipe recipe =
        Read(R"("phrases": {"Am": "A2+C4+E4", "riff": "r5 2"}, "harmony": "Am*2 Bb2+D4+F#4*2", )" + Playing("$riff"));
    std::vector<float> pitches;
    for (const Note& note : recipe.tracks[0].notes) pitches.push_back(note.tone.pitch);
    // Over A2 (45), r5 is 7 semitones up, 52, and 2 is the second tone above the root, E4 (64).
    // The two-step riff plays again over Bb2 and gives 53 and 66.
    EXPECT_THAT(pitches, testing::ElementsAre(52, 64, 53, 66));
}

TEST(Score, ASlipOfThePenIsABrokenAsset) {
    const std::pair<std::string, std::string> cases[] = {
        {Playing("C4 H4"), "\"H4\" is not a note"},
        {Playing("C4*0"), "is not a count"},
        {Playing("C4*16 | C4*15 |"), "inside bar 2"},
        {Playing("stra:C4"), "is not a syllable"},
        {Playing("$verse"), "is not a phrase"},
        {Playing("ch"), "no chord"},
        {Playing(""), "has no notes"},
        {R"("phrases": {"a": "$a"}, )" + Playing("$a"), "contains itself"},
        {R"("harmony": "A3+E4*4", )" + Playing("r*3"), "doesn't fit the loop"},
    };
    for (const auto& [members, complaint] : cases) {
        EXPECT_THAT([&] { Read(members); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(complaint)));
    }
}
