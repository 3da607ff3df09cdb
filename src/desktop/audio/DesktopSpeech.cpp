#include "desktop/audio/DesktopSpeech.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/text/Utf8.h"

namespace {

/// The audio manager counts its ids up from 1.
constexpr SoundId speechId = std::numeric_limits<SoundId>::max();
/// Of 100: the library speaks far louder than the game's sounds.
constexpr int loudness = 45;
constexpr const char* defaultVoice = "en-us";

using MonoSamples = std::vector<short>;

int Collect(short* samples, int count, espeak_EVENT* events) {
    auto& collected = *static_cast<MonoSamples*>(events->user_data);
    if (samples) collected.insert(collected.end(), samples, samples + count);
    return 0;
}

bool IsKana(char32_t c) {
    return c >= U'ぁ' && c <= U'ヶ';
}

/// Whether the library can draw out the text's last sound, which it can't where that is long already.
bool CanLengthen(std::u32string_view text) {
    if (text.empty() || !IsKana(text.back())) return false;
    const auto endsWithOneOf = [text](std::u32string_view set) { return set.find(text.back()) != set.npos; };
    const bool followsKana = text.size() > 1 && IsKana(text[text.size() - 2]);
    return !endsWithOneOf(U"んっンッ") && !(followsKana && endsWithOneOf(U"あいうえおアイウエオ"));
}

/// Without the emoji, ornaments and stray long-vowel marks, whose names the library would read out.
std::string Speakable(const std::string& text) {
    std::u32string kept;
    for (const char32_t c : utf8::Decode(text)) {
        if (c == U'ー' || c == U'〜' || c == U'～') {
            if (CanLengthen(kept)) kept += U'ー';
        } else {
            const bool isOrnament = (c >= 0x2190 && c <= 0x2BFF) || c == U'・' || c == 0xFE0F || c >= 0x1F000;
            kept += isOrnament ? U' ' : c;
        }
    }
    return utf8::Encode(kept);
}

Samples Resampled(const MonoSamples& mono, int rate) {
    Samples samples;
    const double step = static_cast<double>(rate) / sampleRate;
    for (double at = 0; at + 1 < static_cast<double>(mono.size()); at += step) {
        const auto before = static_cast<std::size_t>(at);
        const double between = std::lerp(mono[before], mono[before + 1], at - static_cast<double>(before));
        samples.insert(samples.end(), 2, static_cast<std::int16_t>(between));
    }
    return samples;
}

/// Empty when the library or its voice is missing.
Samples Render(const Utterance& utterance) {
    // The library keeps its state in globals, so a process starts it once, and only when something is spoken.
    static const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0 || espeak_SetVoiceByName(utterance.voice ? utterance.voice->name.c_str() : defaultVoice) != EE_OK) {
        return {};
    }
    espeak_SetSynthCallback(Collect);
    espeak_SetParameter(espeakRATE, static_cast<int>(espeakRATE_NORMAL * utterance.rate), 0);
    espeak_SetParameter(espeakPITCH, std::clamp(static_cast<int>(50 * utterance.pitch), 0, 99), 0);
    espeak_SetParameter(espeakVOLUME, loudness, 0);

    const std::string text = Speakable(utterance.text);
    MonoSamples mono;
    espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &mono);
    return Resampled(mono, rate);
}

}  // namespace

DesktopSpeech::~DesktopSpeech() {
    mixer->Stop(speechId);
}

std::vector<SpeechVoice> DesktopSpeech::AllVoices() const {
    return {{"ja+m3", "ja-JP", Gender::Male},
            {"ja+f3", "ja-JP", Gender::Female},
            {"en-us+m3", "en-US", Gender::Male},
            {"en-us+f3", "en-US", Gender::Female}};
}

void DesktopSpeech::Begin(const Utterance& utterance) {
    wanted = {};
    const auto render = [utterance, cut = wanted.get_token()] {
        return cut.stop_requested() ? Samples() : Render(utterance);
    };
    mixer->Play(speechId, thread.Render(render), utterance.volume, false);
}

bool DesktopSpeech::HasFinished() const {
    return !mixer->IsPlaying(speechId);
}

void DesktopSpeech::Cut() {
    wanted.request_stop();
    mixer->Stop(speechId);
}
